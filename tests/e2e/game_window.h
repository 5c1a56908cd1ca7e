// The game played in its real window on a virtual display: started as a
// player would start it, driven with real key presses and mouse clicks
// (xdotool), watched through screenshots taken in the test (XGetImage) each
// time the game says it waits for the player (its wait log).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop.h"
#include "screen_frame.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/wait_log.h"
#include "support/window_capture.h"

namespace dealwise::e2e {

// How long a step may take before the test gives up on it: only there to
// catch a hang, since the sanitizer build runs beside every other test on a
// machine that may be busy with anything.
inline constexpr milliseconds kStepLimit{120000};

using FrameCheck = std::function<bool(const Frame&)>;

class GameWindow {
 public:
  // Starts the game and waits for its window; check with Started().
  // settings: more environment settings ("NAME=value") for the game.
  explicit GameWindow(const Desktop& desktop, const std::vector<std::string>& settings = {});
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool Started() const { return !window_id_.empty(); }

  Frame Shot();
  // Waits for the game to wait for the player after the test's last step,
  // with its screen shown, and takes a screenshot; again at each later such
  // wait (a window manager's answer may come after the step) until check
  // holds. After limit the test fails, naming what, and the last screenshot
  // is kept beside the test as <test>-<what>.png.
  std::optional<Frame> WaitFor(const std::string& what, const FrameCheck& check,
                               milliseconds limit = kStepLimit);
  // For a screen the game shows while it is busy (a win counting up), when
  // it does not wait for the player: screenshots until check holds.
  std::optional<Frame> WatchFor(const std::string& what, const FrameCheck& check,
                                milliseconds limit = kStepLimit);

  // Key presses by X key names ("b", "2", "Return", "Escape", "Next"),
  // delay_ms apart.
  void Keys(const std::vector<std::string>& names, int delay_ms = 40);
  // Moves the desktop mouse over a screen pixel, waits until the game draws
  // its pointer there, and clicks. False (and a test failure) when the
  // pointer never followed.
  bool Click(int x, int y);

  Size WindowSize();
  // Puts the window at the desktop's top left and gives it this size; false
  // when the window did not take it.
  bool Resize(Size size);
  // What a player does to close the window: the window manager's close key,
  // which sends the window its close request.
  void RequestClose();

  // The game's exit status (128 + the signal when a signal ended it), once
  // it has ended within limit.
  std::optional<int> WaitForExit(milliseconds limit = kStepLimit);
  // Ends the game if it still runs, as a desktop that shuts down does (the
  // game takes SIGTERM as a close request), and returns its exit status.
  int Stop();
  // What the game wrote on its standard output and error.
  std::string Output() const;
  // The game state it wrote at its end, as Name=value.
  std::map<std::string, std::string> EndState() const;

 private:
  void KeepForInspection(const Frame& frame, const std::string& what) const;
  // What the test does to the game counts from here: a later wait of the
  // game may show what came of it.
  void Step() { step_ns_ = test::SteadyNowNs(); }
  std::optional<Frame> Failed(const Frame& last, const std::string& what, milliseconds limit);

  const Desktop& desktop_;
  test::TempDir dir_;
  std::unique_ptr<test::ChildProcess> game_;
  std::string window_id_;
  test::WindowCapture capture_;
  std::string wait_log_ = dir_.File("waits.txt");
  int64_t step_ns_ = 0;  // when the test's last step began
};

// The end of a game that should have been clean: exit status 0 and no
// report from the sanitizers.
testing::AssertionResult EndedCleanly(const std::optional<int>& status, const std::string& output);

}  // namespace dealwise::e2e
