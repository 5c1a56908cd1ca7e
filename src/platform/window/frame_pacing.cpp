/*
 * Decides when a changed screen may be shown, from the last present's start and a fading estimate
 * of what a present costs. Shown and Waited update that state; ShowNow and NextShow only read it,
 * through Fits, which asks whether a present begun then would end by the deadline.
 */
#include "platform/window/frame_pacing.h"

#include <algorithm>
#include <cmath>

namespace dealwise::platform {

void FramePacing::Shown(Clock::time_point start, Clock::duration took) {
  const Clock::time_point end = start + took;
  const Clock::duration expected = Cost(end);
  // With 8 ms expected, a 4 ms present lowers the estimate to 7 ms.
  cost_ = took > expected ? took : expected + (took - expected) / 4;
  cost_noted_ = end;
  last_start_ = start;
}

void FramePacing::Waited(Clock::time_point from, Clock::time_point to) {
  // Only time after the last measurement counts, so cost_noted_ never moves past `to`.
  const Clock::time_point since = std::max(from, cost_noted_);
  if (to > since) cost_noted_ += to - since;
}

FramePacing::Clock::duration FramePacing::Cost(Clock::time_point now) const {
  const Clock::duration faded_for = now - cost_noted_ - kCostHold;
  if (faded_for <= Clock::duration::zero()) return cost_;
  const double halvings = std::chrono::duration<double>(faded_for) / kCostHalfLife;
  // 150 ms after a measurement, 100 ms of fading make two halvings: 8 ms becomes 2 ms.
  return std::chrono::duration_cast<Clock::duration>(cost_ * std::exp2(-halvings));
}

bool FramePacing::Fits(Clock::time_point at, std::optional<Clock::time_point> deadline) const {
  return !deadline || at + Cost(at) <= *deadline;
}

bool FramePacing::ShowNow(Clock::time_point now, std::optional<Clock::time_point> deadline,
                          bool at_once) const {
  if (!Fits(now, deadline)) return false;
  if (at_once || !last_start_) return true;
  const Clock::duration since = now - *last_start_;
  if (since >= kFrameInterval) return true;
  // Early only when the full interval would miss the deadline.
  return since >= kEarliestFrame && !Fits(*last_start_ + kFrameInterval, deadline);
}

std::optional<FramePacing::Clock::time_point> FramePacing::NextShow(
    Clock::time_point now, std::optional<Clock::time_point> deadline) const {
  if (!last_start_) return Fits(now, deadline) ? std::optional(now) : std::nullopt;
  for (const Clock::duration after : {kFrameInterval, kEarliestFrame}) {
    const Clock::time_point at = std::max(now, *last_start_ + after);
    if (Fits(at, deadline)) return at;
  }
  return std::nullopt;
}

}  // namespace dealwise::platform
