// A desktop for one test: a private X server (Xvfb) with a small window
// manager (evilwm) on it, as a player's desktop has one, so that focus, full
// screen and the close request reach the game as they do for a player.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/view/view_geometry.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"

namespace dealwise::e2e {

using std::chrono::milliseconds;

class Desktop {
 public:
  // Throws std::runtime_error when the server or the window manager does
  // not come up.
  Desktop();
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // DISPLAY=:N, for the programs started on this desktop.
  std::string DisplayVariable() const { return display_.DisplayVariable(); }
  const std::string& DisplayName() const { return display_.name(); }  // ":N"
  // The screen's size in pixels.
  platform::Size size() const { return size_; }
  // Runs an X tool (xdotool, import, xprop, ...) on this desktop; what it
  // printed, or nothing when it failed or ran past limit.
  std::optional<std::string> Tool(std::vector<std::string> argv,
                                  milliseconds limit = milliseconds(120000)) const;

 private:
  test::VirtualDisplay display_;
  test::TempDir log_dir_;  // what the window manager prints, told when it fails
  std::unique_ptr<test::ChildProcess> window_manager_;
  platform::Size size_;
};

}  // namespace dealwise::e2e
