/*
 * Checks how SDL key events become the game's keystrokes, pairs of a character and a scan code.
 * Keys such as Enter, the arrows and the function keys are translated from the key-down event,
 * while printable characters come from the text event that follows it. Tables of cases test the
 * stateless functions for each source first. The last test then feeds both kinds of event through
 * one KeyTranslator, which must combine them so that no press is delivered twice.
 */
#include "platform/window/key_mapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace dealwise::platform {

// Stands outside the unnamed namespace because the comparisons inside std::optional, std::vector
// and GoogleTest find it by argument-dependent lookup, which does not look into an unnamed
// namespace.
bool operator==(const KeyStroke& a, const KeyStroke& b) { return a.ch == b.ch && a.scan == b.scan; }

namespace {

// An expected value of nullopt means that the key-down alone gives the game nothing, either
// because the character follows as text or because the key has no keystroke.
struct KeyCase {
  const char* name;
  SDL_Keycode key;
  SDL_Scancode scancode;
  uint16_t modifiers;
  std::optional<KeyStroke> expected;
};

// A keystroke with character 0 stands for a key that types nothing and is known by its scan code
// alone.
constexpr KeyStroke Ext(uint8_t scan) { return {0, scan}; }

void ExpectStrokes(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    EXPECT_EQ(KeyStrokeForKeyDown(c.key, c.scancode, c.modifiers), c.expected) << c.name;
  }
}

// F1 to F10 have consecutive codes, so F5 is 59 + 4 = 63, but F11 and F12 do not carry on from 68:
// they are 133 and 134. Both Enter keys give the same pair, so the game cannot tell them apart.
TEST(KeyStrokeForKeyDown, SpecialKeysGiveTheOldKeyboardsCodes) {
  const uint16_t none = KMOD_NONE;
  const std::vector<KeyCase> cases = {
      {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, none, KeyStroke{13, 28}},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, none, KeyStroke{13, 28}},
      {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, none, KeyStroke{27, 1}},
      {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, none, KeyStroke{8, 14}},
      {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, none, KeyStroke{9, 15}},
      {"F1", SDLK_F1, SDL_SCANCODE_F1, none, Ext(59)},
      {"F2", SDLK_F2, SDL_SCANCODE_F2, none, Ext(60)},
      {"F3", SDLK_F3, SDL_SCANCODE_F3, none, Ext(61)},
      {"F4", SDLK_F4, SDL_SCANCODE_F4, none, Ext(62)},
      {"F5", SDLK_F5, SDL_SCANCODE_F5, none, Ext(63)},
      {"F6", SDLK_F6, SDL_SCANCODE_F6, none, Ext(64)},
      {"F7", SDLK_F7, SDL_SCANCODE_F7, none, Ext(65)},
      {"F8", SDLK_F8, SDL_SCANCODE_F8, none, Ext(66)},
      {"F9", SDLK_F9, SDL_SCANCODE_F9, none, Ext(67)},
      {"F10", SDLK_F10, SDL_SCANCODE_F10, none, Ext(68)},
      {"F11", SDLK_F11, SDL_SCANCODE_F11, none, Ext(133)},
      {"F12", SDLK_F12, SDL_SCANCODE_F12, none, Ext(134)},
      {"Up", SDLK_UP, SDL_SCANCODE_UP, none, Ext(72)},
      {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, none, Ext(80)},
      {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, none, Ext(75)},
      {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, none, Ext(77)},
      {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, none, Ext(73)},
      {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, none, Ext(81)},
      {"Home", SDLK_HOME, SDL_SCANCODE_HOME, none, Ext(71)},
      {"End", SDLK_END, SDL_SCANCODE_END, none, Ext(79)},
      {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, none, Ext(82)},
      {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, none, Ext(83)},
      // Shift and Caps Lock change nothing for these keys.
      {"Shift+F5", SDLK_F5, SDL_SCANCODE_F5, KMOD_LSHIFT, Ext(63)},
      {"Enter with Caps Lock", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_CAPS, KeyStroke{13, 28}},
  };
  ExpectStrokes(cases);
}

// Num Lock and Shift cancel each other: the keypad navigates when both are off or both are on, and
// types when just one of them is on. The loop tries all four combinations for each key, with
// either Shift.
TEST(KeyStrokeForKeyDown, KeypadNavigatesWithNumLockOffAndShiftTurnsItRound) {
  struct Pad {
    SDL_Scancode scancode;
    SDL_Keycode key;
    uint8_t scan;
  };
  const std::vector<Pad> pads = {
      {SDL_SCANCODE_KP_8, SDLK_KP_8, 72}, {SDL_SCANCODE_KP_2, SDLK_KP_2, 80},
      {SDL_SCANCODE_KP_4, SDLK_KP_4, 75}, {SDL_SCANCODE_KP_6, SDLK_KP_6, 77},
      {SDL_SCANCODE_KP_9, SDLK_KP_9, 73}, {SDL_SCANCODE_KP_3, SDLK_KP_3, 81},
      {SDL_SCANCODE_KP_7, SDLK_KP_7, 71}, {SDL_SCANCODE_KP_1, SDLK_KP_1, 79},
      {SDL_SCANCODE_KP_0, SDLK_KP_0, 82}, {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 83},
  };
  for (const Pad& p : pads) {
    EXPECT_EQ(KeyStrokeForKeyDown(p.key, p.scancode, KMOD_NONE), Ext(p.scan)) << p.scan;
    EXPECT_EQ(KeyStrokeForKeyDown(p.key, p.scancode, KMOD_NUM | KMOD_RSHIFT), Ext(p.scan))
        << p.scan;
    // Otherwise the digit or point arrives as text instead.
    EXPECT_EQ(KeyStrokeForKeyDown(p.key, p.scancode, KMOD_NUM), std::nullopt) << p.scan;
    EXPECT_EQ(KeyStrokeForKeyDown(p.key, p.scancode, KMOD_LSHIFT), std::nullopt) << p.scan;
  }
  // The 5 in the middle has no navigation meaning, so even with Num Lock off its key-down gives
  // nothing.
  EXPECT_EQ(KeyStrokeForKeyDown(SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NONE), std::nullopt);
  // Enter on the keypad ignores Num Lock. The parentheses around the expected value keep the macro
  // from splitting it at the comma.
  EXPECT_EQ(KeyStrokeForKeyDown(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM),
            (KeyStroke{13, 28}));
}

// Letters, digits and space are left to the text event, or they would arrive twice. Up, Tab and F4
// do give keystrokes alone, so their rows show that holding Ctrl or Alt is what suppresses them.
TEST(KeyStrokeForKeyDown, PrintableKeysAndChordsGiveNothingByThemselves) {
  const std::vector<KeyCase> cases = {
      {"a (comes as text)", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, std::nullopt},
      {"space (comes as text)", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, std::nullopt},
      {"1 (comes as text)", SDLK_1, SDL_SCANCODE_1, KMOD_NONE, std::nullopt},
      {"Ctrl+Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_LCTRL, std::nullopt},
      {"Alt+Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LALT, std::nullopt},
      {"Alt+F4", SDLK_F4, SDL_SCANCODE_F4, KMOD_RALT, std::nullopt},
      {"a lone Shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, std::nullopt},
      {"Print Screen", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, KMOD_NONE, std::nullopt},
  };
  ExpectStrokes(cases);
}

// Lock states such as Num Lock are ignored, but Ctrl or Shift held along with Alt makes it a
// different chord.
TEST(IsFullscreenToggle, OnlyAltWithEitherEnter) {
  struct Case {
    SDL_Keycode key;
    uint16_t modifiers;
    bool expected;
  };
  const std::vector<Case> cases = {
      {SDLK_RETURN, KMOD_LALT, true},
      {SDLK_RETURN, KMOD_RALT, true},
      {SDLK_KP_ENTER, KMOD_LALT, true},
      {SDLK_RETURN, KMOD_LALT | KMOD_NUM, true},
      {SDLK_RETURN, KMOD_NONE, false},
      {SDLK_RETURN, KMOD_LCTRL | KMOD_LALT, false},
      {SDLK_RETURN, KMOD_LSHIFT | KMOD_LALT, false},
      {SDLK_a, KMOD_LALT, false},
      {SDLK_TAB, KMOD_LALT, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsFullscreenToggle(c.key, c.modifiers), c.expected)
        << "key " << c.key << " mod " << c.modifiers;
  }
}

// Flattens keystrokes to a string so that the cases can be written as plain text, checking on the
// way that none carries a scan code.
std::string Chars(const std::vector<KeyStroke>& strokes) {
  std::string s;
  for (const KeyStroke& k : strokes) {
    EXPECT_EQ(k.scan, 0) << "text keys carry no scan code";
    s.push_back(static_cast<char>(k.ch));
  }
  return s;
}

// Space and tilde are the two ends of the accepted range. Text arrives as UTF-8, so one foreign
// character is several bytes, and all of them must go without taking the neighbours along: the
// three bytes of the euro sign vanish and "xy" remains.
TEST(KeyStrokesForText, KeepsPrintableAsciiOnly) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"a", "a"},
      {"Ab", "Ab"},
      {" ", " "},
      {"~", "~"},
      {"!", "!"},
      {"\xC3\xA9", ""},          // é: no keystroke on the old keyboard
      {"x\xE2\x82\xACy", "xy"},  // the euro sign between two letters
      {"\t\r\x1B\x7F", ""},      // control codes are keys, not text
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Chars(KeyStrokesForText(c.text)), c.expected) << c.text;
}

// A key press arrives as a key-down and, when it types, a text event: the
// game must get it once.
TEST(KeyTranslator, EachPressGivesOneKeystroke) {
  // One translator serves the whole sequence, since what it remembers from one event affects the
  // next; a fresh one for each press would hide state that lingers too long.
  KeyTranslator t;
  std::vector<KeyStroke> got;
  // Replays a press in SDL's order, key-down before text. A null text stands for a press that
  // produces no text event.
  const auto press = [&](SDL_Keycode key, SDL_Scancode code, uint16_t mod, const char* text) {
    if (auto k = t.KeyDown(key, code, mod)) got.push_back(*k);
    if (text) {
      for (const KeyStroke& k : t.Text(text)) got.push_back(k);
    }
  };
  press(SDLK_q, SDL_SCANCODE_Q, KMOD_NONE, "q");
  press(SDLK_q, SDL_SCANCODE_Q, KMOD_LSHIFT, "Q");
  press(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, nullptr);
  // With Num Lock on the key-down gives nothing and the 8 comes from the text; in the next press
  // the key-down gives Up and no text follows.
  press(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, "8");
  press(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NONE, nullptr);
  // The desktop typed a digit although its Num Lock state said otherwise.
  press(SDLK_KP_2, SDL_SCANCODE_KP_2, KMOD_NONE, "2");
  press(SDLK_q, SDL_SCANCODE_Q, KMOD_LALT, "q");  // an Alt chord types nothing
  press(SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, "@");  // AltGr does
  press(SDLK_a, SDL_SCANCODE_A, KMOD_NONE, "a");  // and the chord is over
  // Nine presses give eight keystrokes, as the Alt chord adds none. Ext(80) is the keypad 2 read
  // as Down: its key-down already gave a keystroke, so the "2" that followed as text was dropped.
  const std::vector<KeyStroke> expected = {{'q', 0}, {'Q', 0}, {13, 28}, {'8', 0},
                                           Ext(72),  Ext(80),  {'@', 0}, {'a', 0}};
  EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace dealwise::platform
