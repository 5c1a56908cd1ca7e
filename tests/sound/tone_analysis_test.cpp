// The measuring tool itself: sweeps rendered by the speaker's own synthesis
// must be told apart from near misses, or the recording test proves nothing.
#include "tone_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/window/square_wave.h"

namespace dealwise::test {
namespace {

constexpr int kRate = 48000;
constexpr SweepShape kErrorBeep{500, 5, 5, -100};
constexpr SweepShape kDealClick{150, 10, 5, 40};

struct Tone {
  uint32_t freq_hz;  // 0: silence
  double ms;
};

// The tones one after another, without a break unless a silence is given,
// as 16-bit samples the way the speaker writes them.
std::vector<int16_t> Render(const std::vector<Tone>& tones) {
  platform::SquareWave wave(kRate);
  std::vector<int16_t> out;
  double end_ms = 0.0;
  auto render_until = [&](double ms) {
    const auto until = static_cast<size_t>(std::lround(ms * kRate / 1000.0));
    std::vector<float> chunk(until - std::min(until, out.size()));
    wave.Render(chunk);
    for (float v : chunk) out.push_back(static_cast<int16_t>(std::lrint(v * 32767.0f)));
  };
  for (const Tone& tone : tones) {
    wave.SetFrequency(tone.freq_hz);
    end_ms += tone.ms;
    render_until(end_ms);
  }
  wave.SetFrequency(0);
  render_until(end_ms + 20.0);
  return out;
}

std::vector<Tone> Sweep(uint32_t start_hz, int step_hz, int steps, double step_ms) {
  std::vector<Tone> tones;
  for (int k = 0; k < steps; ++k) {
    tones.push_back({static_cast<uint32_t>(static_cast<int>(start_hz) + k * step_hz), step_ms});
  }
  return tones;
}

std::vector<Tone> Join(std::vector<std::vector<Tone>> parts) {
  std::vector<Tone> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct Case {
  const char* name;
  std::vector<Tone> tones;
  int beeps;   // pieces that must count as the error beep
  int clicks;  // pieces that must count as the deal click
};

int Count(const std::vector<TonePiece>& pieces, const SweepShape& shape) {
  return static_cast<int>(std::count_if(
      pieces.begin(), pieces.end(), [&](const TonePiece& p) { return SoundsAs(p, shape, kRate); }));
}

TEST(ToneAnalysis, TellsTheCuesFromNearMisses) {
  const std::vector<Tone> before{{0, 10}};
  const std::vector<Tone> pause{{0, 75}};
  const Case cases[] = {
      {"error beep", Join({before, Sweep(500, -100, 5, 5.0)}), 1, 0},
      // The disk driver's recording runs a little long; the 100 Hz step
      // then ends at another point of its half cycle.
      {"error beep, 5.33 ms steps", Join({before, Sweep(500, -100, 5, 5.33)}), 1, 0},
      {"error beep, 4.7 ms steps", Join({before, Sweep(500, -100, 5, 4.7)}), 1, 0},
      {"error beep, 5.8 ms steps", Join({before, Sweep(500, -100, 5, 5.8)}), 1, 0},
      {"deal click", Join({before, Sweep(150, 40, 5, 10.0)}), 0, 1},
      {"five deal clicks with their pauses",
       Join({before, Sweep(150, 40, 5, 10.0), pause, Sweep(150, 40, 5, 10.0), pause,
             Sweep(150, 40, 5, 10.0), pause, Sweep(150, 40, 5, 10.0), pause,
             Sweep(150, 40, 5, 10.0)}),
       0, 5},
      // The bet's count tick runs straight into the first deal click.
      {"count tick into a deal click",
       Join({before, Sweep(700, 700, 2, 10.0), Sweep(150, 40, 5, 10.0)}), 0, 1},
      {"error beep rising", Join({before, Sweep(100, 100, 5, 5.0)}), 0, 0},
      {"error beep with 350 Hz for 300 Hz",
       Join({before, {{500, 5}, {400, 5}, {350, 5}, {200, 5}, {100, 5}}}), 0, 0},
      {"error beep without its 100 Hz step", Join({before, Sweep(500, -100, 4, 5.0)}), 0, 0},
      {"error beep with 10 ms steps", Join({before, Sweep(500, -100, 5, 10.0)}), 0, 0},
      {"error beep at 2 ms a step", Join({before, Sweep(500, -100, 5, 2.0)}), 0, 0},
      {"a steady 300 Hz for 25 ms", Join({before, {{300, 25}}}), 0, 0},
      {"deal click falling", Join({before, Sweep(310, -40, 5, 10.0)}), 0, 0},
      // Each step within 15 % of the cue's, but the sweep a quarter steeper.
      {"deal click rising 50 Hz a step", Join({before, Sweep(150, 50, 5, 10.0)}), 0, 0},
      {"deal click at 6 ms a step", Join({before, Sweep(150, 40, 5, 6.0)}), 0, 0},
      {"silence", before, 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<TonePiece> pieces = FindTonePieces(Render(c.tones));
    std::string seen;
    for (const TonePiece& p : pieces) seen += "\n  " + DescribePiece(p, kRate);
    EXPECT_EQ(Count(pieces, kErrorBeep), c.beeps) << c.name << seen;
    EXPECT_EQ(Count(pieces, kDealClick), c.clicks) << c.name << seen;
  }
}

// A late wake-up of the recording thread can end the 100 Hz step before
// its only zero crossing: such a beep is still a beep, but not measured as
// one; clicks and ticks are neither.
TEST(ToneAnalysis, ABeepCutShortOnlyResemblesTheBeep) {
  const struct {
    const char* name;
    std::vector<Tone> tones;
    bool exact;
    bool roughly;
  } cases[] = {
      {"100 Hz step cut to 3 ms", Join({{{0, 3}}, Sweep(500, -100, 4, 5.3), {{100, 3.0}}}), false,
       true},
      {"deal click", Join({{{0, 3}}, Sweep(150, 40, 5, 10.0)}), false, false},
      {"count tick", Join({{{0, 3}}, Sweep(700, 700, 2, 10.0)}), false, false},
  };
  for (const auto& c : cases) {
    const std::vector<TonePiece> pieces = FindTonePieces(Render(c.tones));
    ASSERT_EQ(pieces.size(), 1u) << c.name;
    EXPECT_EQ(SoundsAs(pieces[0], kErrorBeep, kRate), c.exact) << c.name;
    EXPECT_EQ(SoundsAs(pieces[0], kErrorBeep, kRate, nullptr, kRoughly), c.roughly) << c.name;
  }
}

TEST(ToneAnalysis, MeasuresEachStepOfTheErrorBeep) {
  const std::vector<TonePiece> pieces =
      FindTonePieces(Render(Join({{{0, 3}}, Sweep(500, -100, 5, 5.0)})));
  ASSERT_EQ(pieces.size(), 1u);
  const std::optional<SteppedFit> fit = FitSteps(pieces[0], 5, kRate);
  ASSERT_TRUE(fit);
  const double expected[] = {500, 400, 300, 200, 100};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(fit->freq_hz[k], expected[k], 0.03 * expected[k]) << k;
  EXPECT_NEAR(1000.0 * fit->step_samples / kRate, 5.0, 0.2);
  EXPECT_NEAR(fit->start, 3.0 * kRate / 1000.0, kRate / 1000.0);
}

TEST(ToneAnalysis, ReadsLittleEndianSamples) {
  const std::string path = ::testing::TempDir() + "/dealwise-samples.raw";
  {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const unsigned char bytes[] = {0x01, 0x02, 0xFF, 0xFF, 0x00, 0x80, 0x7F};
    std::fwrite(bytes, 1, sizeof bytes, f);
    std::fclose(f);
  }
  EXPECT_EQ(ReadRawSamples(path), (std::vector<int16_t>{0x0201, -1, -32768}));
  std::remove(path.c_str());
  EXPECT_TRUE(ReadRawSamples(path).empty());
}

}  // namespace
}  // namespace dealwise::test
