// Finding the tones in a recording: level, zero crossings, pitch jumps.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tone_analysis.h"

namespace dealwise::test {

namespace {

// Inside a tone the level drops below half only at the edges of the square
// wave, for a sample or two; a longer quiet stretch ends the tone.
constexpr int kEdgeSamples = 12;
// A jump in pitch larger than this from one half-cycle to the next marks a
// new cue; inside the game's cues no step changes the pitch even twofold
// and a half.
constexpr double kCueJump = 3.0;
// How far before its loud part a tone's start, and after it its fade, is
// looked for: well past any fade in or out.
constexpr int kEdgeSearch = 96;
// Silence is this many zero samples in a row.
constexpr int kSilentRun = 8;

// The level a steady tone holds: the median size of the samples well above
// silence (edges and fades are few next to the flat tops).
double FullLevel(std::span<const int16_t> samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  std::vector<int> loud;
  for (int16_t s : samples) {
    if (std::abs(static_cast<int>(s)) * 4 > peak) loud.push_back(std::abs(static_cast<int>(s)));
  }
  if (loud.empty()) return 0.0;
  std::nth_element(loud.begin(), loud.begin() + loud.size() / 2, loud.end());
  return loud[loud.size() / 2];
}

// Zero crossings between successive non-zero samples of opposite sign, at
// the point where the straight line between them meets zero.
std::vector<double> ZeroCrossings(std::span<const int16_t> samples) {
  std::vector<double> crossings;
  int last = -1;
  for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
    if (samples[i] == 0) continue;
    if (last >= 0 && (samples[last] < 0) != (samples[i] < 0)) {
      const double a = samples[last];
      const double b = samples[i];
      crossings.push_back(last + (i - last) * a / (a - b));
    }
    last = i;
  }
  return crossings;
}

struct Span {
  int first_loud = 0;
  int last_loud = 0;
};

std::vector<Span> LoudSpans(std::span<const int16_t> samples, double half_level) {
  std::vector<Span> spans;
  for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
    if (std::abs(static_cast<int>(samples[i])) < half_level) continue;
    if (!spans.empty() && i - spans.back().last_loud <= kEdgeSamples) {
      spans.back().last_loud = i;
    } else {
      spans.push_back({i, i});
    }
  }
  return spans;
}

// Where a tone that rose from silence began: the last sample of the silence
// before it, at which the speaker started. nullopt when it did not rise from
// silence. (A single zero sample can fall on an edge inside a tone.)
std::optional<int> Onset(std::span<const int16_t> samples, int first_loud) {
  int run = 0;
  for (int i = first_loud; i >= 0 && i >= first_loud - kEdgeSearch - kSilentRun; --i) {
    run = samples[i] == 0 ? run + 1 : 0;
    if (run == kSilentRun) return i + kSilentRun - 1;
  }
  return std::nullopt;
}

// The first sample of the silence after a tone that fades out, nullopt when
// the next tone starts before it falls silent.
std::optional<int> FadeEnd(std::span<const int16_t> samples, int last_loud) {
  const int stop = std::min(static_cast<int>(samples.size()), last_loud + kEdgeSearch + kSilentRun);
  int run = 0;
  for (int i = last_loud; i < stop; ++i) {
    run = samples[i] == 0 ? run + 1 : 0;
    if (run == kSilentRun) return i - kSilentRun + 1;
  }
  return std::nullopt;
}

bool IsCueJump(double before, double after) {
  return after > kCueJump * before || before > kCueJump * after;
}

// The edges of a span: exact where the tone rises from or falls into
// silence, otherwise a range near the loud part.
TonePiece SpanEdges(std::span<const int16_t> samples, const Span& span) {
  TonePiece piece;
  if (const std::optional<int> onset = Onset(samples, span.first_loud)) {
    piece.start = {static_cast<double>(*onset), static_cast<double>(*onset)};
  } else {
    piece.start = {static_cast<double>(span.first_loud - kEdgeSearch),
                   static_cast<double>(span.first_loud)};
  }
  if (const std::optional<int> fade_end = FadeEnd(samples, span.last_loud)) {
    // The fade falls from full level to silence at an even rate and is at
    // half level halfway: the speaker stopped as far before the last loud
    // sample as the fade goes on after it.
    const double stop = 2.0 * span.last_loud - *fade_end;
    piece.end = {stop, stop};
    piece.fade_end = *fade_end;
  } else {
    piece.end = {static_cast<double>(span.last_loud - kEdgeSearch),
                 static_cast<double>(span.last_loud)};
    piece.fade_end = span.last_loud;
  }
  return piece;
}

// Cuts one span into pieces at its pitch jumps.
void CutAtJumps(const TonePiece& whole, const std::vector<double>& crossings,
                std::vector<TonePiece>& pieces) {
  std::vector<double> inside;
  for (double c : crossings) {
    if (c >= whole.start.earliest && c <= whole.fade_end) inside.push_back(c);
  }
  TonePiece piece = whole;
  size_t taken = 0;  // crossings before this index belong to earlier pieces
  for (size_t i = 2; i + 1 < inside.size(); ++i) {
    const double before = inside[i] - inside[i - 1];
    const double after = inside[i + 1] - inside[i];
    if (!IsCueJump(before, after)) continue;
    // The change lies in one of the half-cycles around the jump, the one
    // before it included: a half-cycle that holds the change has a length
    // between the two pitches'.
    const SampleRange change{inside[i - 2], inside[i + 1]};
    piece.end = change;
    piece.fade_end = change.latest;
    piece.crossings.assign(inside.begin() + static_cast<long>(taken),
                           inside.begin() + static_cast<long>(i + 2));
    pieces.push_back(piece);
    piece = whole;
    piece.start = change;
    taken = i - 2;
    i += 2;  // one change can show as two jumps in a row
  }
  piece.crossings.assign(inside.begin() + static_cast<long>(taken), inside.end());
  pieces.push_back(piece);
}

}  // namespace

std::vector<int16_t> ReadRawSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    const auto lo = static_cast<uint8_t>(bytes[2 * i]);
    const auto hi = static_cast<uint8_t>(bytes[2 * i + 1]);
    samples[i] = static_cast<int16_t>(static_cast<uint16_t>(lo | hi << 8));
  }
  return samples;
}

std::vector<TonePiece> FindTonePieces(std::span<const int16_t> samples) {
  std::vector<TonePiece> pieces;
  const double full = FullLevel(samples);
  if (full <= 0.0) return pieces;
  const std::vector<double> crossings = ZeroCrossings(samples);
  for (const Span& span : LoudSpans(samples, full / 2.0)) {
    CutAtJumps(SpanEdges(samples, span), crossings, pieces);
  }
  return pieces;
}

}  // namespace dealwise::test
