// Browser keys to the keystrokes of the old keyboard. A keydown event's `key`
// (what the key types, after the layout and Shift) and `code` (where it sits)
// say everything the old keyboard needed. Pure: no browser.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/backend.h"

namespace dealwise::platform {

// Modifier bits as the page passes them.
inline constexpr uint32_t kDomShift = 1;
inline constexpr uint32_t kDomCtrl = 2;
inline constexpr uint32_t kDomAlt = 4;
inline constexpr uint32_t kDomMeta = 8;
// The event's getModifierState('AltGraph'): the key was typed with AltGr.
inline constexpr uint32_t kDomAltGraph = 16;

// The keystroke a keydown gives, or nothing when the old keyboard had no such
// key. Chords with Ctrl, Alt or Meta give nothing: the game uses none, and the
// browser keeps them (reload, close the tab, switch windows). AltGr types
// characters and may arrive as Ctrl+Alt, so a Ctrl+Alt chord counts only
// when it typed another character than the key's own (AltGr+Q giving @);
// Ctrl+Alt+Q stays the browser's.
std::optional<KeyStroke> KeyStrokeForDomKey(std::string_view key, std::string_view code,
                                            uint32_t modifiers);

// Alt+Enter switches the page to fullscreen and back; the game never sees it.
bool IsDomFullscreenToggle(std::string_view key, uint32_t modifiers);

// Keys the page leaves to the browser even while the game has the focus,
// because the game has no use for them and players expect them: F11
// (the browser's own fullscreen) and F12 (developer tools).
bool LeftToBrowser(std::string_view key);

}  // namespace dealwise::platform
