// Every cue's tones and waits, read back from the speaker trace.
#include "toolkit/sound_cues.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/toolkit_fixture.h"

namespace dealwise::test {
namespace {

struct CueCase {
  const char* name;
  std::function<void()> cue;
  bool sound_on;
  std::vector<TraceStep> steps;  // without times; each delay advances the clock
};

void PrintTo(const CueCase& c, std::ostream* out) {
  *out << c.name << (c.sound_on ? ", sound on" : ", sound off");
}

class Cues : public ToolkitTest, public ::testing::WithParamInterface<CueCase> {};

TEST_P(Cues, TonesAndTimes) {
  const CueCase c = GetParam();
  RunInGraphics([&] {
    SoundOn = c.sound_on;
    // Read right before the cue, so time already on the clock is not counted against it.
    const auto start_ms = ElapsedMs();
    c.cue();
    const std::vector<TraceEvent> events = TraceEvents();
    EXPECT_EQ(TraceSteps(), c.steps);
    // Each event happens when the delays before it have passed, and the
    // cue returns when its last delay is over.
    uint64_t at = start_ms;
    // Both sizes bound the loop because a mismatch above does not end the test; the steps the two
    // lists share are still timed.
    for (std::size_t i = 0; i < events.size() && i < c.steps.size(); ++i) {
      EXPECT_EQ(events[i].at_ms, at) << "step " << i;
      // Only a delay's second value is milliseconds. A sound's is its frequency, which must not
      // move the expected time.
      if (c.steps[i].first == "delay") at += c.steps[i].second;
    }
    EXPECT_EQ(ElapsedMs(), at);
  });
}

// Gives each frequency a sound and a delay, then adds one closing nosound. Sweep({1000, 750, 500,
// 250}, 3) makes nine steps: tones due at 0, 3, 6 and 9 ms, nosound at 12 ms.
std::vector<TraceStep> Sweep(std::initializer_list<uint32_t> freqs, uint32_t step_ms) {
  std::vector<TraceStep> steps;
  for (uint32_t hz : freqs) {
    steps.emplace_back("sound", hz);
    steps.emplace_back("delay", step_ms);
  }
  steps.emplace_back("nosound", 0);
  return steps;
}

// Not even a nosound may appear, unlike Sweep({}, 7), which still holds one. With no delays
// expected, the clock must not move either.
const std::vector<TraceStep> kSilent = {};

// The error beep and the alert chirp must be heard even with SoundOn false; the tick and the two
// clicks must then leave no trace.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, Cues,
    ::testing::Values(
        CueCase{"error beep", ErrorBeep, false, Sweep({500, 400, 300, 200, 100}, 5)},
        CueCase{"error beep", ErrorBeep, true, Sweep({500, 400, 300, 200, 100}, 5)},
        CueCase{"count tick", CountTick, true, Sweep({700, 1400}, 10)},
        CueCase{"count tick", CountTick, false, kSilent},
        CueCase{"hold click", HoldClick, true, Sweep({1500}, 15)},
        CueCase{"hold click", HoldClick, false, kSilent},
        CueCase{"deal click", DealClick, true, Sweep({150, 190, 230, 270, 310}, 10)},
        CueCase{"deal click", DealClick, false, kSilent},
        CueCase{"alert chirp", ErrorChirp, false, kChirp},
        CueCase{"sweep of none", [] { ToneSweep(300, 7, 0, 50); }, true, Sweep({}, 7)},
        CueCase{"sweep of fewer than none", [] { ToneSweep(300, 7, -3, 50); }, true, Sweep({}, 7)},
        CueCase{"falling sweep", [] { ToneSweep(1000, 3, 4, -250); }, true,
                Sweep({1000, 750, 500, 250}, 3)}));

}  // namespace
}  // namespace dealwise::test
