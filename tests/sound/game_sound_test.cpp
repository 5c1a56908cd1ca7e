// The game's cues as they reach the audio device: the window build runs on a
// private X server with SDL's disk audio driver, which writes every sample
// the speaker hands the device to a file, in real time. A person's key
// presses drive it; the samples are then measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/window/speaker_format.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"
#include "support/wait_log.h"
#include "tone_analysis.h"

namespace dealwise::test {
namespace {

using std::chrono::milliseconds;

constexpr int kRate = platform::kSpeakerSampleRateHz;
constexpr SweepShape kErrorBeep{500, 5, 5, -100};
constexpr SweepShape kDealClick{150, 10, 5, 40};
// The disk driver's thread keeps time with a timer of its own: now and then
// a late wake-up squeezes or stretches one step of one cue in the recording,
// and a squeezed 100 Hz step can lose its only zero crossing. So each cue
// sounds several times; every sounding must resemble the cue (three of its
// steps at least roughly right) and all but one must measure as it exactly.
// A fault in the game spoils every sounding of a cue alike.
constexpr int kBeeps = 3;
constexpr int kClicks = 10;  // five card backs at the start, five dealt cards
// Only there to catch a hang: the sanitizer build on a busy machine.
constexpr auto kHangLimit = milliseconds(120000);
// A player's pause between keys, once the game has handled the last one.
constexpr auto kPause = milliseconds(300);

std::string Describe(const std::vector<TonePiece>& pieces) {
  std::string text;
  for (const TonePiece& p : pieces) text += "\n  " + DescribePiece(p, kRate);
  return text;
}

struct Soundings {
  std::vector<const TonePiece*> alike;  // resembling the cue
  int exact = 0;                        // of those, measured as the cue
  std::string misses;                   // why the others are not
};

Soundings Find(const std::vector<TonePiece>& pieces, const SweepShape& shape) {
  Soundings found;
  for (const TonePiece& p : pieces) {
    if (!SoundsAs(p, shape, kRate, nullptr, kRoughly)) continue;
    found.alike.push_back(&p);
    std::string why;
    if (SoundsAs(p, shape, kRate, &why)) {
      ++found.exact;
    } else {
      found.misses += "\n  " + DescribePiece(p, kRate) + ": " + why;
    }
  }
  return found;
}

double Ms(double samples) { return 1000.0 * samples / kRate; }

TEST(GameSound, ErrorBeepAndDealClicksReachTheAudioDevice) {
  TempDir dir;
  VirtualDisplay display;
  const std::string game = DEALWISE_GAME;
  const std::string recording = dir.File("out.raw");
  const std::string waits = dir.File("waits.txt");
  LaunchSpec launch;
  // S: sound on, for the clicks of the card backs and of the deal.
  launch.argv = {game, "s"};
  launch.env = {display.DisplayVariable(), "DEALWISE_VIDEO=window", "SDL_AUDIODRIVER=disk",
                "SDL_DISKAUDIOFILE=" + recording,
                // The GL driver is unloaded before the leak check and leaves
                // blocks LeakSanitizer cannot name, so nothing could tell them
                // from the game's own; the software renderer draws the same.
                "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                "DEALWISE_WAIT_LOG=" + waits};
  if (const std::string supp = DEALWISE_LSAN_SUPPRESSIONS; !supp.empty()) {
    launch.env.push_back("LSAN_OPTIONS=suppressions=" + supp);
  }
  launch.cwd = std::filesystem::path(game).parent_path().string();  // cardimg.dat is there
  launch.output_path = dir.File("game.log");
  ChildProcess run(launch);
  auto log = [&] { return "\ngame output:\n" + ReadFileBytes(launch.output_path); };

  ASSERT_TRUE(WaitForShownWait(waits, 0, run, kHangLimit))
      << "the title screen did not appear" << log();
  const std::optional<std::string> window = display.WaitForWindow("Dealwise", kHangLimit);
  ASSERT_TRUE(window) << "xdotool cannot find the game's window" << log();
  // Each key once the game has handled the last and sleeps for input alone,
  // the audio device at rest (its wait log says so): before the key only
  // input could wake it, so its next such wait comes after the key and its
  // sounds. Each cue thus wakes the resting device and must still start on
  // time, and the cues come apart in the recording.
  const auto asleep = [&](int64_t since, const std::string& after) {
    ASSERT_TRUE(WaitForShownWait(waits, since, run, kHangLimit,
                                 [](const WaitLine& line) { return line.timeout_ms == -1; }))
        << "the game did not come to rest after " << after << log();
  };
  const auto type = [&](const std::string& key) {
    const int64_t since = SteadyNowNs();
    ASSERT_TRUE(display.TypeKeys(*window, {key}));
    asleep(since, key);
    std::this_thread::sleep_for(kPause);
  };
  ASSERT_NO_FATAL_FAILURE(asleep(0, "the title screen"));
  for (int i = 0; i < kBeeps; ++i) {
    ASSERT_NO_FATAL_FAILURE(type("space"));  // not a title-screen key: the error beep
  }
  ASSERT_NO_FATAL_FAILURE(type("b"));                  // the table: five card backs, five clicks
  ASSERT_NO_FATAL_FAILURE(type("1"));                  // a bet of one: the count tick and the deal
  ASSERT_TRUE(display.TypeKeys(*window, {"Escape"}));  // quit during the hold selection
  const std::optional<int> status = run.Wait(kHangLimit);
  ASSERT_TRUE(status) << "the game did not end after Esc" << log();
  ASSERT_EQ(*status, 0) << log();

  const std::vector<int16_t> samples = ReadRawSamples(recording);
  ASSERT_GT(samples.size(), static_cast<size_t>(kRate)) << "no recording at " << recording << log();
  const std::vector<TonePiece> pieces = FindTonePieces(samples);
  // Only worked out for a failure message: fitting every piece takes a while.
  auto heard = [&] { return "\ntones heard:" + Describe(pieces); };

  const Soundings beeps = Find(pieces, kErrorBeep);
  ASSERT_EQ(beeps.alike.size(), static_cast<size_t>(kBeeps))
      << "one error beep per space bar at the title screen" << heard();
  EXPECT_GE(beeps.exact, kBeeps - 1)
      << "the error beep: five steps of 5 ms, 500, 400, 300, 200, 100 Hz" << beeps.misses;
  const Soundings clicks = Find(pieces, kDealClick);
  ASSERT_EQ(clicks.alike.size(), static_cast<size_t>(kClicks))
      << "a deal click for each card back and each dealt card" << heard();
  EXPECT_GE(clicks.exact, kClicks - 1)
      << "the deal click: five steps of 10 ms, 150, 190, 230, 270, 310 Hz" << clicks.misses;
  for (const TonePiece* beep : beeps.alike)
    std::cout << "error beep " << DescribePiece(*beep, kRate) << "\n";
  for (const TonePiece* click : clicks.alike)
    std::cout << "deal click " << DescribePiece(*click, kRate) << "\n";
  EXPECT_LT(beeps.alike.back()->end.latest, clicks.alike.front()->start.earliest)
      << "the beeps came after the table" << heard();

  // Each card is followed by the deal pause: the clicks of the backs and of
  // the deal come in two runs of five, apart from each other, and the deal
  // waited for the bet (this test rests kPause before it types the bet).
  // How long each deal pause sounds depends on when the game got the processor
  // between the clicks, so only its order is checked here; its length is a
  // figure of the game's pacing (75 ms when nothing else runs).
  const auto gap_before = [&](int i) {
    return Ms(clicks.alike[static_cast<size_t>(i)]->start.earliest -
              clicks.alike[static_cast<size_t>(i - 1)]->end.latest);
  };
  const double bet_gap_ms = gap_before(5);
  EXPECT_GT(bet_gap_ms, 250.0) << "the deal waited for the bet" << heard();
  for (int run_start : {0, 5}) {
    for (int i = run_start + 1; i < run_start + 5; ++i) {
      const double gap_ms = gap_before(i);
      std::cout << "deal pause before click " << i + 1 << ": " << gap_ms << " ms\n";
      EXPECT_GT(gap_ms, 0.0) << "before click " << i + 1 << heard();
      EXPECT_LT(gap_ms, bet_gap_ms)
          << "before click " << i + 1 << ", a pause as long as the wait for the bet" << heard();
    }
  }
}

}  // namespace
}  // namespace dealwise::test
