#include "platform/window/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace dealwise::platform {

namespace {

// Xlib's handlers are plain C callbacks, so the one before ours is kept here.
XErrorHandler g_previous_handler = nullptr;

int FilterLateWakeUps(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return g_previous_handler != nullptr ? g_previous_handler(display, error) : 0;
}

}  // namespace

void TolerateLateWakeUps() {
  const XErrorHandler before = XSetErrorHandler(&FilterLateWakeUps);
  if (before != &FilterLateWakeUps) g_previous_handler = before;
}

}  // namespace dealwise::platform
