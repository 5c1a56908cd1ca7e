// The page's keys as the game gets them: what a browser's keydown names,
// through the same table on every browser and layout.
#include "platform/web/dom_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/key_codes.h"

namespace dealwise::platform {
namespace {

struct KeyCase {
  std::string key;
  std::string code;
  uint32_t modifiers;
  std::optional<KeyStroke> stroke;
};

bool Same(const std::optional<KeyStroke>& a, const std::optional<KeyStroke>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->ch == b->ch && a->scan == b->scan);
}

TEST(DomKeys, GiveTheOldKeyboardsKeystrokes) {
  const KeyCase cases[] = {
      {"b", "KeyB", 0, KeyStroke{'b', 0}},
      {"B", "KeyB", kDomShift, KeyStroke{'B', 0}},
      {"1", "Digit1", 0, KeyStroke{'1', 0}},
      {"3", "Numpad3", 0, KeyStroke{'3', 0}},  // the keypad with Num Lock on
      {" ", "Space", 0, KeyStroke{' ', 0}},
      {"Enter", "Enter", 0, KeyStroke{13, kScanEnter}},
      {"Enter", "NumpadEnter", 0, KeyStroke{13, kScanEnter}},
      {"Escape", "Escape", 0, KeyStroke{27, kScanEsc}},
      {"Backspace", "Backspace", 0, KeyStroke{8, kScanBackspace}},
      {"F5", "F5", 0, KeyStroke{0, kScanF1 + 4}},
      {"F8", "F8", 0, KeyStroke{0, kScanF1 + 7}},
      {"F10", "F10", 0, KeyStroke{0, kScanF10}},
      {"ArrowUp", "ArrowUp", 0, KeyStroke{0, kScanUp}},
      {"PageDown", "PageDown", 0, KeyStroke{0, kScanPgDn}},
      // The keypad with Num Lock off names its keys like the navigation block.
      {"PageUp", "Numpad9", 0, KeyStroke{0, kScanPgUp}},
      {"Delete", "Delete", 0, KeyStroke{0, kScanDel}},
      {"Delete", "NumpadDecimal", 0, KeyStroke{0, kScanDel}},
      // AltGr may arrive as Ctrl+Alt and still types its character, told by
      // the browser's AltGraph state or by a character the key lacks.
      {"@", "KeyQ", kDomCtrl | kDomAlt, KeyStroke{'@', 0}},
      {"@", "KeyQ", kDomCtrl | kDomAlt | kDomAltGraph, KeyStroke{'@', 0}},
      {"\\", "IntlBackslash", kDomCtrl | kDomAlt | kDomAltGraph, KeyStroke{'\\', 0}},
      {"}", "Digit0", kDomCtrl | kDomAlt, KeyStroke{'}', 0}},
      {"@", "KeyQ", kDomAltGraph, KeyStroke{'@', 0}},  // AltGr alone, as on Linux
      // Ctrl+Alt with the key's own character is a chord, not AltGr.
      {"q", "KeyQ", kDomCtrl | kDomAlt, std::nullopt},
      {"Q", "KeyQ", kDomCtrl | kDomAlt | kDomShift, std::nullopt},
      {"2", "Digit2", kDomCtrl | kDomAlt, std::nullopt},
      {"\"", "Digit2", kDomCtrl | kDomAlt | kDomShift, std::nullopt},
      {"q", "KeyQ", kDomCtrl | kDomAlt | kDomAltGraph, std::nullopt},
      {"-", "Minus", kDomCtrl | kDomAlt, std::nullopt},
      {"Escape", "Escape", kDomCtrl | kDomAlt | kDomAltGraph, std::nullopt},
      // Chords stay with the browser; keys the old keyboard lacked give nothing.
      {"r", "KeyR", kDomCtrl, std::nullopt},
      {"Enter", "Enter", kDomAlt, std::nullopt},
      {"w", "KeyW", kDomMeta, std::nullopt},
      {"Shift", "ShiftLeft", kDomShift, std::nullopt},
      {"é", "Digit2", 0, std::nullopt},
      {"Dead", "BracketLeft", 0, std::nullopt},
      {"AudioVolumeUp", "AudioVolumeUp", 0, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    EXPECT_TRUE(Same(KeyStrokeForDomKey(c.key, c.code, c.modifiers), c.stroke))
        << c.key << " / " << c.code << " / " << c.modifiers;
  }
}

TEST(DomKeys, AltEnterAloneTogglesFullscreen) {
  EXPECT_TRUE(IsDomFullscreenToggle("Enter", kDomAlt));
  EXPECT_FALSE(IsDomFullscreenToggle("Enter", 0));
  EXPECT_FALSE(IsDomFullscreenToggle("Enter", kDomAlt | kDomCtrl));
  EXPECT_FALSE(IsDomFullscreenToggle("Enter", kDomAlt | kDomShift));
  EXPECT_FALSE(IsDomFullscreenToggle("a", kDomAlt));
}

TEST(DomKeys, LeaveTheBrowsersOwnFullscreenAndToolsKeys) {
  EXPECT_TRUE(LeftToBrowser("F11"));
  EXPECT_TRUE(LeftToBrowser("F12"));
  EXPECT_FALSE(LeftToBrowser("F5"));
  EXPECT_FALSE(LeftToBrowser("Escape"));
}

}  // namespace
}  // namespace dealwise::platform
