/*
 * Turns SDL key-down and text-input events into keystrokes without counting a press twice.
 * KeyTranslator::KeyDown looks the key up through KeyStrokeForKeyDown and notes whether the text
 * that follows is to be dropped, and Text obeys that note. A key-down must therefore be passed in
 * before the text it produces. The fullscreen test stands apart and keeps no state.
 */
#include "platform/window/key_mapping.h"

#include <array>
#include <utility>

#include "platform/key_codes.h"

namespace dealwise::platform {

namespace {

// The zero character marks a key that types nothing, so only the scan code tells such keys apart.
constexpr KeyStroke Extended(uint8_t scan) { return {0, scan}; }

// Keys that are the same whatever Num Lock says.
constexpr std::array<std::pair<SDL_Keycode, KeyStroke>, 27> kSpecialKeys = {{
    {SDLK_RETURN, {kEnter, kScanEnter}},
    {SDLK_KP_ENTER, {kEnter, kScanEnter}},
    {SDLK_ESCAPE, {kEsc, kScanEsc}},
    {SDLK_BACKSPACE, {8, kScanBackspace}},
    {SDLK_TAB, {9, kScanTab}},
    {SDLK_F1, Extended(kScanF1)},
    {SDLK_F2, Extended(kScanF1 + 1)},
    {SDLK_F3, Extended(kScanF1 + 2)},
    {SDLK_F4, Extended(kScanF1 + 3)},
    {SDLK_F5, Extended(kScanF1 + 4)},
    {SDLK_F6, Extended(kScanF1 + 5)},
    {SDLK_F7, Extended(kScanF1 + 6)},
    {SDLK_F8, Extended(kScanF1 + 7)},
    {SDLK_F9, Extended(kScanF1 + 8)},
    {SDLK_F10, Extended(kScanF10)},
    {SDLK_F11, Extended(kScanF11)},
    {SDLK_F12, Extended(kScanF12)},
    {SDLK_UP, Extended(kScanUp)},
    {SDLK_DOWN, Extended(kScanDown)},
    {SDLK_LEFT, Extended(kScanLeft)},
    {SDLK_RIGHT, Extended(kScanRight)},
    {SDLK_PAGEUP, Extended(kScanPgUp)},
    {SDLK_PAGEDOWN, Extended(kScanPgDn)},
    {SDLK_HOME, Extended(kScanHome)},
    {SDLK_END, Extended(kScanEnd)},
    {SDLK_INSERT, Extended(kScanIns)},
    {SDLK_DELETE, Extended(kScanDel)},
}};

// The keypad's navigation keys, when Num Lock is off; with Num Lock on they
// type digits and a point through text input. Shift turns either way round,
// as it did on the old keyboard.
constexpr std::array<std::pair<SDL_Scancode, KeyStroke>, 10> kKeypadNavigation = {{
    {SDL_SCANCODE_KP_8, Extended(kScanUp)},
    {SDL_SCANCODE_KP_2, Extended(kScanDown)},
    {SDL_SCANCODE_KP_4, Extended(kScanLeft)},
    {SDL_SCANCODE_KP_6, Extended(kScanRight)},
    {SDL_SCANCODE_KP_9, Extended(kScanPgUp)},
    {SDL_SCANCODE_KP_3, Extended(kScanPgDn)},
    {SDL_SCANCODE_KP_7, Extended(kScanHome)},
    {SDL_SCANCODE_KP_1, Extended(kScanEnd)},
    {SDL_SCANCODE_KP_0, Extended(kScanIns)},
    {SDL_SCANCODE_KP_PERIOD, Extended(kScanDel)},
}};

}  // namespace

std::optional<KeyStroke> KeyStrokeForKeyDown(SDL_Keycode key, SDL_Scancode scancode,
                                             uint16_t modifiers) {
  // Tested before the tables, so that even a special key such as Enter or F1 gives nothing in a
  // chord. KMOD_ALT covers both Alt keys, so AltGr characters can only come through text input.
  if (modifiers & (KMOD_CTRL | KMOD_ALT)) return std::nullopt;
  for (const auto& [sdl_key, stroke] : kSpecialKeys) {
    if (sdl_key == key) return stroke;
  }
  const bool num_lock = (modifiers & KMOD_NUM) != 0;
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  // Equal means navigation: Num Lock off without Shift, or on with Shift. Keypad 8 is then the up
  // arrow; otherwise it falls through to no keystroke and its digit is left to text input.
  if (num_lock == shift) {
    for (const auto& [sdl_scancode, stroke] : kKeypadNavigation) {
      if (sdl_scancode == scancode) return stroke;
    }
  }
  return std::nullopt;
}

bool IsFullscreenToggle(SDL_Keycode key, uint16_t modifiers) {
  // Lock keys are not tested, so Num Lock or Caps Lock being on does not stop the toggle.
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) &&
         !(modifiers & (KMOD_CTRL | KMOD_SHIFT | KMOD_GUI));
}

// Text carries no key position, so the scan code is 0. An empty string gives an empty list.
std::vector<KeyStroke> KeyStrokesForText(std::string_view utf8) {
  std::vector<KeyStroke> strokes;
  for (const char c : utf8) {
    const auto code = static_cast<unsigned char>(c);
    // Bytes of multi-byte characters are all 128 or more, so whole
    // characters of other scripts drop out here.
    if (code >= 32 && code <= 126) strokes.push_back({code, 0});
  }
  return strokes;
}

std::optional<KeyStroke> KeyTranslator::KeyDown(SDL_Keycode key, SDL_Scancode scancode,
                                                uint16_t modifiers) {
  const std::optional<KeyStroke> stroke = KeyStrokeForKeyDown(key, scancode, modifiers);
  // Worked out afresh at each key-down, so a swallowed key does not silence the next one. Only the
  // left Alt is tested here, since dropping text for the right one would lose AltGr characters.
  swallow_text_ = stroke.has_value() || (modifiers & KMOD_LALT) != 0;
  return stroke;
}

std::vector<KeyStroke> KeyTranslator::Text(std::string_view utf8) const {
  // The flag is not cleared here: all text up to the next key-down is dropped, however many pieces
  // it comes in.
  if (swallow_text_) return {};
  return KeyStrokesForText(utf8);
}

}  // namespace dealwise::platform
