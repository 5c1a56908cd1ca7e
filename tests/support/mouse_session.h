// Runs a piece of the game in a headless session with a mouse and an input
// script, starting from the mouse state a fresh program has, and reports the
// exit code and the speaker tones it sounded.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "mouse/mouse_calls.h"
#include "mouse/pointer.h"
#include "platform/options.h"
#include "platform/session.h"

namespace dealwise::mouse_test {

struct SessionResult {
  int exit_code = -1;
  std::vector<int> tones_hz;  // every "sound N" of the trace, in order
};

// Gives the pointer's save buffer back to the session's heap on every way out
// of the body, also when the input script ends inside a wait.
struct PointerSaveGuard {
  PointerSaveGuard() {
    PointerSave = nullptr;  // a buffer of an earlier session is gone with its heap
    AllocatePointerSave();
  }
  ~PointerSaveGuard() { FreePointerSave(); }
  PointerSaveGuard(const PointerSaveGuard&) = delete;
  PointerSaveGuard& operator=(const PointerSaveGuard&) = delete;
};

inline SessionResult RunMouseSession(const std::string& script, const std::function<void()>& body,
                                     bool mouse = true) {
  platform::Options options;
  options.video = platform::VideoKind::Headless;
  options.mouse = mouse;
  options.input_text = script;
  options.keep_trace = true;
  SessionResult result;
  result.exit_code = platform::RunWithOptions(options, [&] {
    MouseButtons = 0;
    MouseNewX = 0;
    MouseNewY = 0;
    LastButtons = 0;
    PointerX = 0;
    PointerY = 0;
    body();
  });
  for (const std::string& line : platform::TraceLines()) {
    const auto at = line.find(" sound ");
    if (at != std::string::npos) result.tones_hz.push_back(std::atoi(line.c_str() + at + 7));
  }
  return result;
}

// The error beep's five steps, `count` times over.
inline std::vector<int> ErrorBeeps(int count) {
  std::vector<int> tones;
  for (int i = 0; i < count; ++i) tones.insert(tones.end(), {500, 400, 300, 200, 100});
  return tones;
}

}  // namespace dealwise::mouse_test
