// Reading recorded speaker output back: where the tones are, and the pitch
// of each step of a stepped tone, measured from the zero crossings.
//
// A step of a sweep may be shorter than one period (5 ms of 100 Hz is half
// a period), so pitch is not measured window by window. Instead the tone's
// phase, which grows by half a cycle at each zero crossing, is fitted as the
// running sum of equally long steps of constant pitch: a linear least-squares
// problem in the step frequencies. How well the crossings fit tells whether
// the tone really was such a sweep.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dealwise::test {

// Signed 16-bit little-endian mono samples, as SDL's disk audio driver
// writes them; empty when the file cannot be read.
std::vector<int16_t> ReadRawSamples(const std::string& path);

// A sample position that is only known to lie between two bounds. The edges
// of a tone that rises from or falls into silence are exact; where one cue
// runs straight into the next, only the pitch jump shows the change.
struct SampleRange {
  double earliest = 0;
  double latest = 0;
};

// One stretch of tone and the zero crossings in it, in samples.
struct TonePiece {
  SampleRange start;    // where the speaker started this tone
  SampleRange end;      // where it was stopped or changed to the next cue
  double fade_end = 0;  // where it fell silent (it goes on fading after a stop)
  std::vector<double> crossings;
  bool FadesOut() const { return fade_end > end.latest; }
};

// The tones of a recording in order. A tone that changes pitch by more than
// three times from one half-cycle to the next is cut there into two pieces.
std::vector<TonePiece> FindTonePieces(std::span<const int16_t> samples);

// The sweep that fits a piece best: equally long steps from start.
struct SteppedFit {
  double start = 0;         // samples
  double step_samples = 0;  // length of one step
  std::vector<double> freq_hz;
  double worst_residual = 0;  // cycles: the crossing that fits worst
};

// nullopt when the piece has too few crossings to tell that many steps apart.
std::optional<SteppedFit> FitSteps(const TonePiece& piece, int steps, int rate_hz);

// A cue as the game asks for it: steps tones from start_hz, step_ms each,
// the pitch changing by step_hz from one step to the next.
struct SweepShape {
  int start_hz = 0;
  int step_ms = 0;
  int steps = 0;
  int step_hz = 0;
};

// How far a measured sweep may be from the cue and still count as it.
struct SweepTolerance {
  double pitch = 0.15;        // of each step's frequency, and of the change per step
  double step_length = 0.25;  // of the step's length
  double residual_cycles = 0.1;
  int steps_may_miss = 0;  // steps whose pitch may be off by more
};

// Near enough to be a sounding of the cue, though perhaps bent in the
// recording: three steps of five roughly at pitch.
inline constexpr SweepTolerance kRoughly{0.35, 0.6, 0.4, 2};

// Empty when the fit is the cue within the tolerance, else what differs.
std::string SweepMismatch(const SteppedFit& fit, const SweepShape& shape, int rate_hz,
                          const SweepTolerance& tolerance = {});

// Whether the piece sounds as the cue; why not, in *why when given.
bool SoundsAs(const TonePiece& piece, const SweepShape& shape, int rate_hz,
              std::string* why = nullptr, const SweepTolerance& tolerance = {});

// One line about a piece: where it is, how long, and its best five-step fit.
std::string DescribePiece(const TonePiece& piece, int rate_hz);

}  // namespace dealwise::test
