// Screenshots of one window taken inside the test (XGetImage) rather than by
// starting a program for each: on a busy machine a screenshot program can
// take seconds to start, and a wait made of them sees almost nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "support/read_png.h"

namespace dealwise::test {

class WindowCapture {
 public:
  // Connects to the display (":N"); throws std::runtime_error when it cannot.
  explicit WindowCapture(const std::string& display);
  ~WindowCapture();
  WindowCapture(const WindowCapture&) = delete;
  WindowCapture& operator=(const WindowCapture&) = delete;

  // The window's picture as the X server shows it; nullopt when the window
  // (an X window id, decimal as xdotool gives it) is gone or not viewable.
  std::optional<RgbPicture> Capture(const std::string& window_id);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Writes the picture as a PNG file; false when it cannot.
bool WritePng(const RgbPicture& picture, const std::string& path);

}  // namespace dealwise::test
