// A test's own connection to an X display, for looking at the game's window
// from outside. X errors are ignored while it is open: the window may close
// between two looks, which only means "not yet" or "no picture this time",
// never the end of the test program.
#pragma once

#include <X11/Xlib.h>

#include <stdexcept>
#include <string>

namespace dealwise::test {

class XConnection {
 public:
  // Connects to the display (":N"); throws std::runtime_error when it cannot.
  explicit XConnection(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (!display_) throw std::runtime_error("cannot connect to the X display " + display);
    previous_handler_ = XSetErrorHandler(&IgnoreErrors);
  }
  ~XConnection() {
    XCloseDisplay(display_);
    XSetErrorHandler(previous_handler_);
  }
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  Display* get() const { return display_; }

 private:
  static int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

  Display* display_;
  XErrorHandler previous_handler_ = nullptr;
};

}  // namespace dealwise::test
