#include "platform/window/square_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dealwise::platform {

SquareWave::SquareWave(int sample_rate_hz)
    : sample_rate_hz_(sample_rate_hz),
      top_hz_(std::min(kTopHarmonicHz, sample_rate_hz / 2.0)),
      ramp_step_(static_cast<float>(1.0 / std::max(1.0, kRampSeconds * sample_rate_hz))) {}

void SquareWave::SetFrequency(uint32_t freq_hz) {
  // Odd harmonics k * f with k = 1, 3, ..., 2n - 1 below the top frequency.
  const int harmonics = freq_hz == 0
                            ? 0
                            : static_cast<int>(std::min<double>(
                                  kMaxHarmonics, std::floor((top_hz_ / freq_hz + 1.0) / 2.0)));
  if (harmonics == 0) {
    // The fade-out keeps playing the tone that was sounding.
    on_ = false;
    return;
  }
  if (Silent()) phase_ = 0.0;
  phase_step_ = freq_hz / sample_rate_hz_;
  harmonics_ = harmonics;
  on_ = true;
}

float SquareWave::NextSample() {
  gain_ = on_ ? std::min(1.0f, gain_ + ramp_step_) : std::max(0.0f, gain_ - ramp_step_);
  if (Silent()) {
    phase_ = 0.0;
    return 0.0f;
  }
  // sum of sin(k t) / k over the odd k, by rotating sin/cos of t by 2t.
  const double t = 2.0 * std::numbers::pi * phase_;
  const double c1 = std::cos(t);
  const double s1 = std::sin(t);
  const double c2 = 1.0 - 2.0 * s1 * s1;
  const double s2 = 2.0 * s1 * c1;
  double c = c1;
  double s = s1;
  double sum = 0.0;
  for (int n = 0; n < harmonics_; ++n) {
    sum += s / (2 * n + 1);
    const double next_c = c * c2 - s * s2;
    s = c * s2 + s * c2;
    c = next_c;
  }
  phase_ += phase_step_;
  phase_ -= std::floor(phase_);
  return static_cast<float>(kAmplitude * gain_ * (4.0 / std::numbers::pi) * sum);
}

void SquareWave::Render(std::span<float> out) {
  for (float& sample : out) sample = NextSample();
}

}  // namespace dealwise::platform
