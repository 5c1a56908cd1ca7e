// The speaker's tone as samples: a square wave built from its odd harmonics
// below the audible limit, so it has no aliasing, with its phase carried
// across pitch changes and a short ramp at start and stop so neither clicks.
// Pure arithmetic: the audio device feeds it from its callback.
#pragma once

#include <cstdint>
#include <span>

namespace dealwise::platform {

class SquareWave {
 public:
  // Peak of the plain square: about -12 dBFS, a modest level next to other
  // programs' sound.
  static constexpr float kAmplitude = 0.25f;
  // Harmonics stop below this (and below the sample rate's Nyquist limit).
  static constexpr double kTopHarmonicHz = 20000.0;
  // Enough harmonics for tones down to about 20 Hz; lower tones just get
  // softer edges, never aliasing.
  static constexpr int kMaxHarmonics = 512;
  // Length of the fade in and out.
  static constexpr double kRampSeconds = 0.001;

  explicit SquareWave(int sample_rate_hz);

  // Starts the tone or changes its pitch from the next sample; 0 (or a
  // pitch with no harmonic in the audible range) fades it out.
  void SetFrequency(uint32_t freq_hz);
  void Render(std::span<float> out);

  // True once a fade-out has finished (or nothing ever sounded).
  bool Silent() const { return !on_ && gain_ == 0.0f; }

 private:
  float NextSample();

  double sample_rate_hz_;
  double top_hz_;
  float ramp_step_;
  double phase_ = 0.0;       // in cycles, 0 <= phase < 1
  double phase_step_ = 0.0;  // cycles per sample of the tone that sounds
  int harmonics_ = 0;        // odd harmonics 1, 3, 5, ... in the sum
  bool on_ = false;
  float gain_ = 0.0f;  // the ramp, 0..1
};

}  // namespace dealwise::platform
