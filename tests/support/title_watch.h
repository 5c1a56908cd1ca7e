// Watching the X server's picture of the game's window from outside, as a
// person looking at the screen would: when the window appears, and when the
// title screen's BEGIN key cap shows its yellow letters.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "support/child_process.h"

namespace dealwise::test {

class TitleWatch {
 public:
  // Connects to the display (":N"); throws std::runtime_error when it cannot.
  explicit TitleWatch(const std::string& display);
  ~TitleWatch();
  TitleWatch(const TitleWatch&) = delete;
  TitleWatch& operator=(const TitleWatch&) = delete;

  // True once a window of that title is mapped on the screen.
  bool WindowShown(const std::string& title);
  // True once the shown window has the title screen's BEGIN cap on it.
  // Call WindowShown again after false: the window may have been replaced.
  bool TitleShown();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// How long after `since` the game's window and then its title screen were
// on the screen, in milliseconds, watched every half millisecond; nullopt
// when the game ends or timeout passes first.
struct TitleTimes {
  double window_ms = 0;
  double title_ms = 0;
};
std::optional<TitleTimes> WaitForTitleScreen(TitleWatch& watch, ChildProcess& game,
                                             std::chrono::steady_clock::time_point since,
                                             std::chrono::milliseconds timeout);

}  // namespace dealwise::test
