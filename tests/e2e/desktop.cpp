#include "desktop.h"

#include <cstdio>
#include <stdexcept>
#include <thread>

namespace dealwise::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Only there to catch a hang, on a machine that may be busy with anything.
constexpr milliseconds kStartLimit{120000};
constexpr milliseconds kRetryStep{50};

// "dimensions:    1024x768 pixels (...)" from xdpyinfo.
platform::Size ScreenSize(const std::string& xdpyinfo) {
  platform::Size size;
  const size_t at = xdpyinfo.find("dimensions:");
  if (at == std::string::npos) return size;
  // A width read without its height is dropped along with the half-filled size.
  if (std::sscanf(xdpyinfo.c_str() + at, "dimensions: %dx%d", &size.w, &size.h) != 2) return {};
  return size;
}

}  // namespace

Desktop::Desktop() {
  const auto info = Tool({"xdpyinfo"});
  // A failed xdpyinfo becomes empty text, which has no dimensions in it.
  size_ = ScreenSize(info.value_or(""));
  if (size_.w <= 0) throw std::runtime_error("the X server does not answer xdpyinfo");

  test::LaunchSpec launch;
  launch.argv = {"evilwm"};
  launch.env = {DisplayVariable()};
  launch.output_path = log_dir_.File("evilwm.log");
  try {
    window_manager_ = std::make_unique<test::ChildProcess>(launch);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(std::string(e.what()) + " (tools/install-deps --test installs it)");
  }
  const Clock::time_point deadline = Clock::now() + kStartLimit;
  // The deadline is tested only between rounds, and one xprop call may take Tool's default 10 s,
  // so the wait can outlast 15 s.
  while (Clock::now() < deadline) {
    if (!window_manager_->Running()) {
      throw std::runtime_error("the window manager evilwm ended at once; it printed: " +
                               test::ReadFileBytes(launch.output_path));
    }
    // A window manager that follows the desktop conventions announces itself
    // on the root window once it manages the screen.
    const auto check = Tool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
    // xprop can succeed and still print "not found", so its text decides.
    if (check && check->find("window id") != std::string::npos) return;
    std::this_thread::sleep_for(kRetryStep);
  }
  throw std::runtime_error("the window manager evilwm did not take the display");
}

// The window manager goes before the server it runs on.
Desktop::~Desktop() { window_manager_.reset(); }

std::optional<std::string> Desktop::Tool(std::vector<std::string> argv, milliseconds limit) const {
  test::LaunchSpec launch;
  launch.argv = std::move(argv);
  launch.env = {DisplayVariable()};
  return test::RunTool(launch, limit);
}

}  // namespace dealwise::e2e
