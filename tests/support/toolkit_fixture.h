// Runs toolkit code in a headless session with graphics on, and reads back
// what it drew and sounded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/graph/graph.h"
#include "platform/options.h"
#include "platform/session.h"
#include "rules/game_state.h"
#include "support/headless_run.h"
#include "support/screen_probe.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/window_slots.h"
#include "toolkit/window_stack.h"

namespace dealwise::test {

struct RunSetup {
  std::string script;  // keys for the headless keyboard
  uint32_t heap_bytes = 450000;
};

// One traced speaker or clock event: "sound" with hz, "nosound", "delay" with ms.
struct TraceEvent {
  uint64_t at_ms = 0;
  std::string what;
  uint32_t value = 0;
  bool operator==(const TraceEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TraceEvent& e) {
  return out << e.at_ms << " " << e.what << " " << e.value;
}

inline std::vector<TraceEvent> TraceEvents() {
  std::vector<TraceEvent> events;
  for (const std::string& line : platform::TraceLines()) {
    std::istringstream in(line);
    TraceEvent e;
    in >> e.at_ms >> e.what;
    if (e.what != "sound" && e.what != "nosound" && e.what != "delay") continue;
    in >> e.value;
    events.push_back(e);
  }
  return events;
}

// The virtual clock of the running session.
inline uint64_t ElapsedMs() { return platform::ActiveBackend().ElapsedMs(); }

// The trace without its times: what sounded and waited, in order.
using TraceStep = std::pair<std::string, uint32_t>;
inline std::vector<TraceStep> TraceSteps() {
  std::vector<TraceStep> steps;
  for (const TraceEvent& e : TraceEvents()) steps.emplace_back(e.what, e.value);
  return steps;
}

// The alert's two-tone chirp.
inline const std::vector<TraceStep> kChirp = {
    {"sound", 2000}, {"delay", 25}, {"sound", 1000}, {"delay", 25}, {"nosound", 0}};

using ScreenPixels = decltype(platform::ScreenBuffer::pixels);
inline ScreenPixels CopyScreen() { return platform::Screen().pixels; }

// Fills the screen with a pattern that no panel or window draws, so every
// restored or untouched pixel can be told from a drawn one.
inline void PaintBusyScreen() {
  for (int16_t y = 0; y < platform::kScreenHeight; ++y)
    for (int16_t x = 0; x < platform::kScreenWidth; ++x)
      PutPixel(x, y, static_cast<uint16_t>((x * 7 + y * 3) % 16));
}

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetToolkitState(); }
  void TearDown() override { ResetToolkitState(); }

  // Enters graphics, sets the resting justification the game keeps (left,
  // vertically centred), runs body, and returns the run's exit code.
  int RunInGraphics(const std::function<void()>& body, const RunSetup& setup = {}) {
    platform::Options options = HeadlessOptions(setup.script);
    options.heap_bytes = setup.heap_bytes;
    return RunHeadless(options, [&] {
      StartGraphics();
      SetTextJustify(LeftText, CenterText);
      platform::ClearTrace();
      body();
    });
  }

  // A run that ended inside a window leaves slots pointing into its heap,
  // which is gone once the run is over.
  static void ResetToolkitState() {
    WindowCount = 0;
    WindowFailed = 0;
    for (WindowSlot& slot : WindowSlots) slot = WindowSlot{};
    SoundOn = false;
  }
};

}  // namespace dealwise::test
