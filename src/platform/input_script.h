// The headless input script: white-space separated tokens, '#' starts a
// comment. A pure parser, so that every token form can be tested on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace dealwise::platform {

enum class ScriptEventKind { Key, MouseMove, MousePress, MouseRelease, Wait, Close };

struct ScriptEvent {
  ScriptEventKind kind = ScriptEventKind::Key;
  KeyStroke key;  // Key
  int16_t x = 0;  // MouseMove
  int16_t y = 0;
  int16_t button = 0;    // MousePress, MouseRelease: one status-word bit
  uint32_t wait_ms = 0;  // Wait
  int line = 0;          // where the token stands, from 1
};

struct ScriptError {
  std::string token;
  int line = 0;
  std::string reason;
};

struct ParsedScript {
  std::vector<ScriptEvent> events;
  std::optional<ScriptError> error;  // set: the script is refused as a whole
};

// Tokens:
//   a single printable character    that key (scan code 0)
//   Enter Esc Space Tab Backspace Up Down Left Right PgUp PgDn Home End Ins
//   Del F1..F12                     named keys, any case
//   move:X,Y                        the mouse moves to screen pixel (X, Y)
//   press, release                  the left button (press:right, press:middle,
//                                   release:... for the others)
//   click:X,Y                       move, press and release of the left button
//   wait:MS                         the next token comes MS ms of virtual time later
//   close                           the player closes the window
ParsedScript ParseInputScript(std::string_view text);

// "input script line N: "TOKEN" <reason>"
std::string DescribeScriptError(const ScriptError& error);

}  // namespace dealwise::platform
