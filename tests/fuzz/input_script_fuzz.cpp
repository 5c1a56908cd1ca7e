// The headless input script parser on any text: it refuses the text with the
// token and line at fault, or gives events that are all within bounds, that
// come back unchanged when written out as a script and read again, and that
// the headless backend plays through in order and on time (up to a close).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/backend.h"
#include "platform/headless_backend.h"
#include "platform/input_script.h"
#include "platform/options.h"
#include "platform/runtime.h"

using dealwise::fuzz::Require;
using namespace dealwise::platform;

namespace {

// The scan codes of the named keys, for writing a parsed key back.
struct KeyName {
  uint8_t scan;
  const char* name;
};
constexpr std::array<KeyName, 27> kKeyNames = {{
    {28, "Enter"}, {1, "Esc"},   {57, "Space"}, {15, "Tab"},  {14, "Backspace"}, {72, "Up"},
    {80, "Down"},  {75, "Left"}, {77, "Right"}, {73, "PgUp"}, {81, "PgDn"},      {71, "Home"},
    {79, "End"},   {82, "Ins"},  {83, "Del"},   {59, "F1"},   {60, "F2"},        {61, "F3"},
    {62, "F4"},    {63, "F5"},   {64, "F6"},    {65, "F7"},   {66, "F8"},        {67, "F9"},
    {68, "F10"},   {133, "F11"}, {134, "F12"},
}};

std::string KeyToken(const KeyStroke& key) {
  if (key.scan == 0) {
    Require(key.ch >= 33 && key.ch <= 126, "a plain key is a printable character");
    return std::string(1, static_cast<char>(key.ch));
  }
  for (const KeyName& named : kKeyNames) {
    if (named.scan == key.scan) return named.name;
  }
  Require(false, "a key with a scan code is one of the named keys");
  return "";
}

std::string ButtonName(int16_t button) {
  if (button == kLeftButton) return "left";
  if (button == kRightButton) return "right";
  Require(button == kMiddleButton, "a button is left, right or middle");
  return "middle";
}

std::string Token(const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEventKind::Key:
      return KeyToken(event.key);
    case ScriptEventKind::MouseMove:
      Require(event.x >= 0 && event.x < 640 && event.y >= 0 && event.y < 350,
              "a mouse position is on the screen");
      return "move:" + std::to_string(event.x) + "," + std::to_string(event.y);
    case ScriptEventKind::MousePress:
      return "press:" + ButtonName(event.button);
    case ScriptEventKind::MouseRelease:
      return "release:" + ButtonName(event.button);
    case ScriptEventKind::Wait:
      Require(event.wait_ms <= 999'999'999u, "a wait is at most 999999999 ms");
      return "wait:" + std::to_string(event.wait_ms);
    case ScriptEventKind::Close:
      return "close";
    default:
      Require(false, "an event is of a kind that KnownKinds accepts");
      return "";
  }
}

// The kinds this target can write back and play; a script with a kind added
// later is only counted until the target learns it.
bool KnownKinds(const ParsedScript& parsed) {
  for (const ScriptEvent& event : parsed.events) {
    switch (event.kind) {
      case ScriptEventKind::Key:
      case ScriptEventKind::MouseMove:
      case ScriptEventKind::MousePress:
      case ScriptEventKind::MouseRelease:
      case ScriptEventKind::Wait:
      case ScriptEventKind::Close:
        break;
      default:
        return false;
    }
  }
  return true;
}

// The events as a script again, each token on the line it came from.
std::string Reserialise(const ParsedScript& parsed) {
  std::string text;
  int line = 1;
  for (const ScriptEvent& event : parsed.events) {
    Require(event.line >= line, "events come in the order of their lines");
    for (; line < event.line; ++line) text += '\n';
    text += Token(event) + ' ';
  }
  return text;
}

bool SameEvent(const ScriptEvent& a, const ScriptEvent& b) {
  return a.kind == b.kind && a.key.ch == b.key.ch && a.key.scan == b.key.scan && a.x == b.x &&
         a.y == b.y && a.button == b.button && a.wait_ms == b.wait_ms && a.line == b.line;
}

std::string_view LineOf(std::string_view text, int line) {
  std::size_t start = 0;
  for (int n = 1; n < line; ++n) {
    start = text.find('\n', start);
    if (start == std::string_view::npos) return {};
    ++start;
  }
  return text.substr(start, text.find('\n', start) - start);
}

void CheckRefusal(std::string_view text, const ParsedScript& parsed) {
  const ScriptError& error = *parsed.error;
  Require(parsed.events.empty(), "a refused script gives no events");
  Require(!error.token.empty() && !error.reason.empty(), "a refusal names a token and a reason");
  Require(error.token.find_first_of(" \t\r\v\f\n#") == std::string::npos,
          "the refused token holds no blank and no comment");
  Require(error.line >= 1 && LineOf(text, error.line).find(error.token) != std::string_view::npos,
          "the refused token stands on the line the refusal names");
  Require(DescribeScriptError(error).find(error.token) != std::string::npos,
          "the message quotes the token");
}

// The headless backend given the script hands the keys over in order, each
// no earlier than the waits before it, and leaves the mouse where the last
// mouse events put it.
void PlayThrough(std::string_view text, const ParsedScript& parsed) {
  Options options;
  options.video = VideoKind::Headless;
  options.input_text = std::string(text);
  options.mouse = true;
  const std::unique_ptr<Backend> backend = MakeHeadlessBackend(options);
  uint64_t waited_ms = 0;  // the waits before the event in hand
  uint64_t due_ms = 0;     // when the last event delivered was due
  MouseSample mouse;
  for (const ScriptEvent& event : parsed.events) {
    if (event.kind == ScriptEventKind::Wait) {
      waited_ms += event.wait_ms;
      continue;
    }
    due_ms = waited_ms;
    if (event.kind == ScriptEventKind::Close) {
      // Closing the window ends the run, as a normal end, where the program
      // next waits for input; nothing after it is played. The wait here is
      // the screens' own with the mouse on: a mouse read, then a look for a
      // key, over and over; the mouse events still ahead take one read each.
      bool closed = false;
      try {
        for (std::size_t round = 0; round <= parsed.events.size(); ++round) {
          backend->ReadMouse();
          backend->KeyWaiting();
        }
      } catch (const dealwise::ProgramExit& exit) {
        closed = exit.code == 0;
      }
      Require(closed, "a close ends the run with status 0 at the next wait");
      return;
    }
    if (event.kind == ScriptEventKind::Key) {
      const KeyStroke key = backend->TakeKey();
      Require(key.ch == event.key.ch && key.scan == event.key.scan, "the keys come in order");
      Require(backend->ElapsedMs() == due_ms, "a key comes when its waits are over");
    } else if (event.kind == ScriptEventKind::MouseMove) {
      mouse.x = event.x;
      mouse.y = event.y;
    } else if (event.kind == ScriptEventKind::MousePress) {
      mouse.buttons = static_cast<int16_t>(mouse.buttons | event.button);
    } else {
      mouse.buttons = static_cast<int16_t>(mouse.buttons & ~event.button);
    }
  }
  // The mouse events after the last key reach the program one at each reading.
  MouseSample seen = backend->ReadMouse();
  for (std::size_t i = 0; i < parsed.events.size(); ++i) seen = backend->ReadMouse();
  Require(seen.x == mouse.x && seen.y == mouse.y && seen.buttons == mouse.buttons,
          "the mouse ends where the script leaves it");
  Require(backend->ElapsedMs() == due_ms, "the clock stops at the last event's time");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParsedScript parsed = ParseInputScript(text);
  if (parsed.error) {
    CheckRefusal(text, parsed);
    return 0;
  }
  // Even a click, three events, takes nine characters.
  Require(parsed.events.size() <= size, "no more events than characters");
  if (!KnownKinds(parsed)) return 0;
  const ParsedScript again = ParseInputScript(Reserialise(parsed));
  Require(!again.error, "the written-out events are a valid script");
  Require(again.events.size() == parsed.events.size(), "written out, the events keep their number");
  for (std::size_t i = 0; i < parsed.events.size(); ++i) {
    Require(SameEvent(again.events[i], parsed.events[i]), "written out, each event reads the same");
  }
  PlayThrough(text, parsed);
  return 0;
}
