// When a wait shows the screen the game has drawn: at the display's rate
// (a new picture at most once a frame, so a run of short waits shows every
// frame of an animation without presenting after each step), at once at the
// start of a wait a frame long or more, and never where showing it would
// make a wait end late. Pure: it is given the steady clock's times.
#pragma once

#include <chrono>
#include <optional>

namespace dealwise::platform {

class FramePacing {
 public:
  using Clock = std::chrono::steady_clock;
  // About 60 pictures a second, the rate of common displays.
  static constexpr Clock::duration kFrameInterval = std::chrono::microseconds(16'667);
  // A frame may come this early where its proper moment falls too late in
  // a short wait to show it then, so that a run of short waits still shows
  // the display's rate rather than slipping a wait behind at each frame.
  static constexpr Clock::duration kEarliestFrame = std::chrono::microseconds(12'500);
  // A cost estimate stands unchanged this long after its last measurement,
  // then halves every kCostHalfLife: an estimate set by one slow present
  // cannot keep short waits from showing the screen for ever.
  static constexpr Clock::duration kCostHold = std::chrono::milliseconds(50);
  static constexpr Clock::duration kCostHalfLife = std::chrono::milliseconds(50);

  // A present that began at `start` and took `took`.
  void Shown(Clock::time_point start, Clock::duration took);

  // The game waited for the player from `from` to `to`: a wait that has no
  // deadline kept nothing from the screen, so that time does not fade the
  // estimate, and the first present after it is judged by the cost last
  // seen (on a busy machine a present after a pause is as slow as before).
  void Waited(Clock::time_point from, Clock::time_point to);

  // What a present is expected to cost at `now`: quick to rise to a slower
  // present, a quarter of the way down at each quicker one, and fading while
  // no present is measured.
  Clock::duration Cost(Clock::time_point now) const;

  // Whether a changed screen is shown at `now` in a wait that must end by
  // `deadline` (nullopt: a wait for input, with no end). `at_once` marks the
  // start of a wait a frame long or more, which shows the screen whatever the
  // rate: what it shows is the picture of that whole wait.
  bool ShowNow(Clock::time_point now, std::optional<Clock::time_point> deadline,
               bool at_once = false) const;

  // When, from `now`, a wait should next wake to show a changed screen:
  // nullopt when showing it would not fit before `deadline`.
  std::optional<Clock::time_point> NextShow(Clock::time_point now,
                                            std::optional<Clock::time_point> deadline) const;

 private:
  bool Fits(Clock::time_point at, std::optional<Clock::time_point> deadline) const;

  std::optional<Clock::time_point> last_start_;
  Clock::duration cost_{};
  Clock::time_point cost_noted_{};
};

}  // namespace dealwise::platform
