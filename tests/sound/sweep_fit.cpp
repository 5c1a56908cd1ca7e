// Fitting a stepped sweep to the zero crossings of a tone, and comparing it
// with a cue.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tone_analysis.h"

namespace dealwise::test {

namespace {

// Unknowns: the phase at the start (cycles) and each step's advance in
// cycles per step. Each crossing adds half a cycle to the phase.
struct Solution {
  std::vector<double> x;
  double worst_residual = 0;
};

// Least squares through the normal equations; nullopt when the columns do
// not pin every unknown down (a step the crossings say nothing about).
std::optional<std::vector<double>> SolveLeastSquares(const std::vector<std::vector<double>>& rows,
                                                     const std::vector<double>& targets) {
  const size_t m = rows.front().size();
  std::vector<std::vector<double>> a(m, std::vector<double>(m + 1, 0.0));
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t i = 0; i < m; ++i) {
      for (size_t j = 0; j < m; ++j) a[i][j] += rows[r][i] * rows[r][j];
      a[i][m] += rows[r][i] * targets[r];
    }
  }
  for (size_t c = 0; c < m; ++c) {
    size_t pivot = c;
    for (size_t r = c + 1; r < m; ++r) {
      if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
    }
    // The columns are fractions of a step, so entries are of order one and
    // a tiny pivot means a step with no crossing to tell its pitch.
    if (std::abs(a[pivot][c]) < 1e-9) return std::nullopt;
    std::swap(a[c], a[pivot]);
    for (size_t r = 0; r < m; ++r) {
      if (r == c) continue;
      const double f = a[r][c] / a[c][c];
      for (size_t k = c; k <= m; ++k) a[r][k] -= f * a[c][k];
    }
  }
  std::vector<double> x(m);
  for (size_t i = 0; i < m; ++i) x[i] = a[i][m] / a[i][i];
  return x;
}

std::optional<Solution> FitWithEdges(const TonePiece& piece, double start, double end, int steps) {
  const double step = (end - start) / steps;
  if (step <= 0.0) return std::nullopt;
  // A stopped tone fades out at its last pitch, so its last step goes on
  // until it is silent.
  const double last = piece.FadesOut() ? piece.fade_end : end;
  std::vector<std::vector<double>> rows;
  std::vector<double> targets;
  for (double c : piece.crossings) {
    if (c < start || c > last) continue;
    std::vector<double> row(steps + 1, 0.0);
    row[0] = 1.0;
    for (int k = 0; k < steps; ++k) {
      // How much of step k lies before the crossing, in steps.
      const double into = (c - (start + k * step)) / step;
      row[k + 1] = std::clamp(into, 0.0, k + 1 == steps ? 2.0 : 1.0);
    }
    targets.push_back(0.5 * static_cast<double>(rows.size()));
    rows.push_back(std::move(row));
  }
  // One crossing more than unknowns, so that the fit can show a misfit.
  if (rows.size() < static_cast<size_t>(steps + 2)) return std::nullopt;
  const std::optional<std::vector<double>> x = SolveLeastSquares(rows, targets);
  if (!x) return std::nullopt;
  Solution solution{*x, 0.0};
  for (size_t r = 0; r < rows.size(); ++r) {
    double phase = 0.0;
    for (size_t i = 0; i < rows[r].size(); ++i) phase += rows[r][i] * (*x)[i];
    solution.worst_residual = std::max(solution.worst_residual, std::abs(phase - targets[r]));
  }
  return solution;
}

// The candidate positions of an edge, one sample apart.
std::vector<double> Candidates(const SampleRange& range) {
  std::vector<double> positions;
  for (double p = range.earliest; p < range.latest; p += 1.0) positions.push_back(p);
  positions.push_back(range.latest);
  return positions;
}

}  // namespace

std::optional<SteppedFit> FitSteps(const TonePiece& piece, int steps, int rate_hz) {
  std::optional<SteppedFit> best;
  auto consider = [&](double start, double end) {
    const std::optional<Solution> s = FitWithEdges(piece, start, end, steps);
    if (!s || (best && s->worst_residual >= best->worst_residual)) return;
    SteppedFit fit;
    fit.start = start;
    fit.step_samples = (end - start) / steps;
    fit.worst_residual = s->worst_residual;
    for (int k = 0; k < steps; ++k) fit.freq_hz.push_back(s->x[k + 1] * rate_hz / fit.step_samples);
    best = fit;
  };
  // Each uncertain edge is searched with the other held, start first (the
  // end held at its middle), then the end, then the start once more.
  const double end_middle = 0.5 * (piece.end.earliest + piece.end.latest);
  for (double start : Candidates(piece.start)) consider(start, end_middle);
  if (!best) {
    for (double start : Candidates(piece.start)) {
      for (double end : Candidates(piece.end)) consider(start, end);
    }
    return best;
  }
  for (int pass = 0; pass < 2; ++pass) {
    const double start = best->start;
    for (double end : Candidates(piece.end)) consider(start, end);
    const double end = best->start + steps * best->step_samples;
    for (double s : Candidates(piece.start)) consider(s, end);
  }
  return best;
}

std::string SweepMismatch(const SteppedFit& fit, const SweepShape& shape, int rate_hz,
                          const SweepTolerance& tolerance) {
  std::string why;
  char line[160];
  if (static_cast<int>(fit.freq_hz.size()) != shape.steps) {
    std::snprintf(line, sizeof line, "%zu steps fitted, the cue has %d; ", fit.freq_hz.size(),
                  shape.steps);
    why += line;
  }
  std::string off_steps;
  int off = 0;
  for (int k = 0; k < std::min<int>(shape.steps, static_cast<int>(fit.freq_hz.size())); ++k) {
    const double expected = shape.start_hz + k * shape.step_hz;
    if (std::abs(fit.freq_hz[k] - expected) > tolerance.pitch * expected) {
      std::snprintf(line, sizeof line, "step %d at %.0f Hz, not %.0f Hz; ", k + 1, fit.freq_hz[k],
                    expected);
      off_steps += line;
      ++off;
    }
  }
  if (off > tolerance.steps_may_miss) why += off_steps;
  // The pitch change per step over the whole sweep, which the per-step
  // tolerance alone would let drift by a quarter at the top of a sweep
  // (only where every step counts: a missed step would throw it).
  const int n = std::min<int>(shape.steps, static_cast<int>(fit.freq_hz.size()));
  if (n >= 2 && shape.step_hz != 0 && tolerance.steps_may_miss == 0) {
    const double per_step = (fit.freq_hz[n - 1] - fit.freq_hz[0]) / (n - 1);
    if (std::abs(per_step - shape.step_hz) > tolerance.pitch * std::abs(shape.step_hz)) {
      std::snprintf(line, sizeof line, "%+.0f Hz a step, not %+d Hz; ", per_step, shape.step_hz);
      why += line;
    }
  }
  const double step_ms = 1000.0 * fit.step_samples / rate_hz;
  if (std::abs(step_ms - shape.step_ms) > tolerance.step_length * shape.step_ms) {
    std::snprintf(line, sizeof line, "steps of %.2f ms, not %d ms; ", step_ms, shape.step_ms);
    why += line;
  }
  if (fit.worst_residual > tolerance.residual_cycles) {
    std::snprintf(line, sizeof line, "not a stepped tone (a crossing %.2f cycles off); ",
                  fit.worst_residual);
    why += line;
  }
  return why;
}

bool SoundsAs(const TonePiece& piece, const SweepShape& shape, int rate_hz, std::string* why,
              const SweepTolerance& tolerance) {
  // A piece that cannot be as long as the cue is not fitted at all.
  const double cue = static_cast<double>(shape.steps) * shape.step_ms * rate_hz / 1000.0;
  const double shortest = piece.end.earliest - piece.start.latest;
  const double longest = piece.end.latest - piece.start.earliest;
  const double slack = tolerance.step_length * cue;
  std::string mismatch;
  if (longest < cue - slack || shortest > cue + slack) {
    mismatch = "not as long as the cue";
  } else if (const std::optional<SteppedFit> fit = FitSteps(piece, shape.steps, rate_hz)) {
    mismatch = SweepMismatch(*fit, shape, rate_hz, tolerance);
  } else {
    mismatch = "too few zero crossings for that many steps";
  }
  if (why) *why = mismatch;
  return mismatch.empty();
}

std::string DescribePiece(const TonePiece& piece, int rate_hz) {
  char line[256];
  const double ms = 1000.0 * (piece.end.latest - piece.start.earliest) / rate_hz;
  int n = std::snprintf(line, sizeof line,
                        "at %8.4f s, %6.1f ms, %3zu crossings:", piece.start.earliest / rate_hz, ms,
                        piece.crossings.size());
  const std::optional<SteppedFit> fit = FitSteps(piece, 5, rate_hz);
  if (!fit) {
    std::snprintf(line + n, sizeof line - n, " no five-step fit");
    return line;
  }
  for (double f : fit->freq_hz) {
    n += std::snprintf(line + n, sizeof line - n, " %5.0f", f);
  }
  std::snprintf(line + n, sizeof line - n, " Hz, steps of %.2f ms, worst crossing %.3f cycles",
                1000.0 * fit->step_samples / rate_hz, fit->worst_residual);
  return line;
}

}  // namespace dealwise::test
