// Desktop keys to the keystrokes of the old keyboard: special keys come from
// key-down events, printable characters from text input (so they follow the
// keyboard layout, Shift and Caps Lock).
#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace dealwise::platform {

// The keystroke a key-down gives by itself, or nothing when the key is
// printable (its character comes as text) or unknown to the old keyboard.
// Keys held with Ctrl or Alt give nothing: the old keyboard had other codes
// for those chords, and the game uses none of them.
std::optional<KeyStroke> KeyStrokeForKeyDown(SDL_Keycode key, SDL_Scancode scancode,
                                             uint16_t modifiers);

// Alt+Enter switches between the window and the full screen; the game never
// sees it.
bool IsFullscreenToggle(SDL_Keycode key, uint16_t modifiers);

// The printable ASCII characters (32..126) of a text-input string; anything
// else (other scripts, control codes) has no keystroke on the old keyboard.
std::vector<KeyStroke> KeyStrokesForText(std::string_view utf8);

// Follows the key-down and text-input events of one keyboard so that each
// key press becomes at most one keystroke.
class KeyTranslator {
 public:
  std::optional<KeyStroke> KeyDown(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers);
  std::vector<KeyStroke> Text(std::string_view utf8) const;

 private:
  // Set by a key-down whose text must not count again: the key already gave
  // its keystroke (the desktop's Num Lock state can lag the text it makes),
  // or it was an Alt chord, not a character (AltGr, the right Alt on many
  // layouts, still types).
  bool swallow_text_ = false;
};

}  // namespace dealwise::platform
