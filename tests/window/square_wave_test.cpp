#include "platform/window/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace dealwise::platform {
namespace {

constexpr int kRate = 48000;
constexpr float kPeak = SquareWave::kAmplitude;

std::vector<float> Take(SquareWave& wave, int n) {
  std::vector<float> out(n);
  wave.Render(out);
  return out;
}

// A sounding wave, past its fade-in.
SquareWave Sounding(uint32_t freq_hz) {
  SquareWave wave(kRate);
  wave.SetFrequency(freq_hz);
  Take(wave, kRate / 100);
  return wave;
}

float MaxStep(const std::vector<float>& s, size_t from = 1, size_t to = SIZE_MAX);

// The largest sample-to-sample step of a steady tone: its edges.
float SteadyStep(uint32_t freq_hz) {
  SquareWave wave = Sounding(freq_hz);
  return MaxStep(Take(wave, kRate / 10));
}

int RisingCrossings(const std::vector<float>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.0f && s[i] >= 0.0f);
  return n;
}

float MaxStep(const std::vector<float>& s, size_t from, size_t to) {
  float m = 0.0f;
  for (size_t i = std::max<size_t>(from, 1); i < std::min(to, s.size()); ++i)
    m = std::max(m, std::abs(s[i] - s[i - 1]));
  return m;
}

float MaxAbs(const std::vector<float>& s) {
  float m = 0.0f;
  for (float v : s) m = std::max(m, std::abs(v));
  return m;
}

// Amplitude of one frequency in the samples (Goertzel over whole cycles).
double Magnitude(const std::vector<float>& s, double freq_hz) {
  const double w = 2.0 * std::numbers::pi * freq_hz / kRate;
  double re = 0.0, im = 0.0;
  for (size_t i = 0; i < s.size(); ++i) {
    re += s[i] * std::cos(w * static_cast<double>(i));
    im -= s[i] * std::sin(w * static_cast<double>(i));
  }
  return 2.0 * std::hypot(re, im) / static_cast<double>(s.size());
}

TEST(SquareWave, PitchIsRightOverOneSecond) {
  for (uint32_t f : {100u, 440u, 500u, 1500u, 2000u}) {
    SquareWave wave = Sounding(f);
    EXPECT_NEAR(RisingCrossings(Take(wave, kRate)), static_cast<int>(f), 1) << f << " Hz";
  }
}

TEST(SquareWave, FiveHundredHertzRisesEvery96Samples) {
  SquareWave wave = Sounding(500);
  const std::vector<float> s = Take(wave, kRate / 10);
  std::vector<size_t> rises;
  for (size_t i = 1; i < s.size(); ++i) {
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) rises.push_back(i);
  }
  ASSERT_EQ(rises.size(), 50u);
  for (size_t i = 1; i < rises.size(); ++i) EXPECT_EQ(rises[i] - rises[i - 1], 96u);
}

TEST(SquareWave, LevelIsModestAndBoundedAtEveryPitch) {
  for (uint32_t f : {1u, 19u, 100u, 150u, 500u, 1500u, 5000u, 12000u}) {
    SquareWave wave(kRate);
    wave.SetFrequency(f);
    const std::vector<float> s = Take(wave, kRate);
    const float peak = MaxAbs(s);
    // Band-limited, the edge overshoots the plain square (by 18 % with many
    // harmonics, most when only the fundamental is left: 4 / pi).
    EXPECT_LE(peak, kPeak * 4.0 / std::numbers::pi * 1.001) << f << " Hz";
    EXPECT_GE(peak, kPeak * 0.9f) << f << " Hz";
  }
}

TEST(SquareWave, IsASquareWithoutAliasing) {
  // 1700 Hz: a plain square's 15th and 17th harmonics (25500 and 28900 Hz)
  // would fold back to 22500 and 19100 Hz, which are no harmonics of 1700.
  SquareWave wave = Sounding(1700);
  const std::vector<float> s = Take(wave, kRate);
  const double fundamental = Magnitude(s, 1700);
  EXPECT_NEAR(fundamental, 4.0 / std::numbers::pi * kPeak, 0.01);
  EXPECT_NEAR(Magnitude(s, 3 * 1700) / fundamental, 1.0 / 3.0, 0.01);
  EXPECT_NEAR(Magnitude(s, 2 * 1700) / fundamental, 0.0, 0.001);  // no even harmonics
  EXPECT_LT(Magnitude(s, 22500) / fundamental, 1e-3);
  EXPECT_LT(Magnitude(s, 19100) / fundamental, 1e-3);
}

// 216 samples of 500 Hz end a quarter into a cycle, on the high half. At
// 1000 Hz the falling crossing is then a quarter cycle (12 samples) away;
// a wave that restarted its cycle would sit on an edge and fall only after
// half a cycle.
TEST(SquareWave, PhaseCarriesOverAPitchChange) {
  SquareWave wave(kRate);
  wave.SetFrequency(500);
  Take(wave, 216);
  wave.SetFrequency(1000);
  const std::vector<float> after = Take(wave, 48);
  EXPECT_GT(after[0], 0.8f * kPeak);
  const auto fall = std::adjacent_find(after.begin(), after.end(),
                                       [](float a, float b) { return a >= 0.0f && b < 0.0f; });
  ASSERT_NE(fall, after.end());
  EXPECT_NEAR(static_cast<int>(fall - after.begin()) + 1, 12, 1);
}

TEST(SquareWave, NoJumpAtPitchChangesBeyondTheWavesOwnEdges) {
  struct Change {
    uint32_t from_hz, to_hz;
    int after_samples;
  };
  const std::vector<Change> changes = {
      {500, 400, 1001}, {400, 300, 777},  {300, 200, 1234},  {150, 190, 480},
      {700, 1400, 999}, {1400, 700, 613}, {2000, 1000, 300}, {100, 5000, 2001},
  };
  for (const Change& c : changes) {
    const float steady = std::max(SteadyStep(c.from_hz), SteadyStep(c.to_hz));
    SquareWave wave = Sounding(c.from_hz);
    std::vector<float> s = Take(wave, c.after_samples);
    wave.SetFrequency(c.to_hz);
    const std::vector<float> rest = Take(wave, 200);
    s.insert(s.end(), rest.begin(), rest.end());
    const size_t at = c.after_samples;
    EXPECT_LE(MaxStep(s, at - 5, at + 5), steady * 1.01f) << c.from_hz << " -> " << c.to_hz;
  }
}

TEST(SquareWave, FadesInAndOutWithoutAClick) {
  const float steady = SteadyStep(500);
  SquareWave wave(kRate);
  wave.SetFrequency(500);
  const std::vector<float> start = Take(wave, 96);
  EXPECT_LT(std::abs(start[0]), 0.01f);
  EXPECT_LE(MaxStep(start), steady);

  Take(wave, 1000);
  wave.SetFrequency(0);
  const std::vector<float> stop = Take(wave, 200);
  // The tone fades over about a millisecond (48 samples), then is silent.
  EXPECT_GT(MaxAbs(std::vector<float>(stop.begin(), stop.begin() + 24)), 0.1f * kPeak);
  EXPECT_LE(MaxStep(stop), steady);
  EXPECT_EQ(MaxAbs(std::vector<float>(stop.begin() + 49, stop.end())), 0.0f);
  EXPECT_TRUE(wave.Silent());
}

TEST(SquareWave, SilentForZeroAndForPitchesAboveHearing) {
  for (uint32_t f : {0u, 20001u, 30000u, 65535u}) {
    SquareWave wave(kRate);
    wave.SetFrequency(f);
    EXPECT_EQ(MaxAbs(Take(wave, 4800)), 0.0f) << f << " Hz";
  }
  // Zero also silences a sounding tone, as NoSound does.
  SquareWave wave = Sounding(500);
  wave.SetFrequency(0);
  Take(wave, 100);
  EXPECT_EQ(MaxAbs(Take(wave, 4800)), 0.0f);
}

}  // namespace
}  // namespace dealwise::platform
