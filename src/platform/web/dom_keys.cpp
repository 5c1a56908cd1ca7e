#include "platform/web/dom_keys.h"

#include <array>
#include <utility>

#include "platform/key_codes.h"

namespace dealwise::platform {

namespace {

constexpr KeyStroke Extended(uint8_t scan) { return {0, scan}; }

constexpr std::array<std::pair<std::string_view, KeyStroke>, 27> kSpecialKeys = {{
    {"Enter", {kEnter, kScanEnter}},
    {"Escape", {kEsc, kScanEsc}},
    {"Backspace", {8, kScanBackspace}},
    {"Tab", {9, kScanTab}},
    {"F1", Extended(kScanF1)},
    {"F2", Extended(kScanF1 + 1)},
    {"F3", Extended(kScanF1 + 2)},
    {"F4", Extended(kScanF1 + 3)},
    {"F5", Extended(kScanF1 + 4)},
    {"F6", Extended(kScanF1 + 5)},
    {"F7", Extended(kScanF1 + 6)},
    {"F8", Extended(kScanF1 + 7)},
    {"F9", Extended(kScanF1 + 8)},
    {"F10", Extended(kScanF10)},
    {"F11", Extended(kScanF11)},
    {"F12", Extended(kScanF12)},
    {"ArrowUp", Extended(kScanUp)},
    {"ArrowDown", Extended(kScanDown)},
    {"ArrowLeft", Extended(kScanLeft)},
    {"ArrowRight", Extended(kScanRight)},
    {"PageUp", Extended(kScanPgUp)},
    {"PageDown", Extended(kScanPgDn)},
    {"Home", Extended(kScanHome)},
    {"End", Extended(kScanEnd)},
    {"Insert", Extended(kScanIns)},
    {"Delete", Extended(kScanDel)},
    // Older browsers name the space bar by its character; both type a space.
    {"Spacebar", {32, kScanSpace}},
}};

// A key whose `key` is one printable ASCII character types that character.
std::optional<KeyStroke> Printable(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  const auto c = static_cast<unsigned char>(key[0]);
  if (c < 32 || c > 126) return std::nullopt;
  return KeyStroke{c, 0};
}

// Whether a Ctrl+Alt chord came from AltGr: it typed another character than
// the key's own. A letter or digit key's own character is known; for other
// keys only the layout knows, so the browser's AltGraph state decides.
bool TypedWithAltGr(std::string_view key, std::string_view code, uint32_t modifiers) {
  if (key.size() != 1) return false;
  const char typed = key[0];
  if (code.size() == 4 && code.substr(0, 3) == "Key") {
    const char letter = code[3];
    return typed != letter && typed != letter - 'A' + 'a';
  }
  // Shift changes what a digit types by the layout, so only unshifted.
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && !(modifiers & kDomShift)) {
    return typed != code[5];
  }
  return (modifiers & kDomAltGraph) != 0;
}

}  // namespace

std::optional<KeyStroke> KeyStrokeForDomKey(std::string_view key, std::string_view code,
                                            uint32_t modifiers) {
  const bool ctrl_alt = (modifiers & kDomCtrl) && (modifiers & kDomAlt) && !(modifiers & kDomMeta);
  if (ctrl_alt) {
    return TypedWithAltGr(key, code, modifiers) ? Printable(key) : std::nullopt;
  }
  if (modifiers & (kDomCtrl | kDomAlt | kDomMeta)) return std::nullopt;
  // The keypad's Enter is Enter; the keypad with Num Lock off names its keys
  // like the navigation block, so the table below covers it.
  if (code == "NumpadEnter") return KeyStroke{kEnter, kScanEnter};
  for (const auto& [name, stroke] : kSpecialKeys) {
    if (name == key) return stroke;
  }
  return Printable(key);
}

bool IsDomFullscreenToggle(std::string_view key, uint32_t modifiers) {
  return key == "Enter" && (modifiers & kDomAlt) &&
         !(modifiers & (kDomCtrl | kDomShift | kDomMeta));
}

bool LeftToBrowser(std::string_view key) { return key == "F11" || key == "F12"; }

}  // namespace dealwise::platform
