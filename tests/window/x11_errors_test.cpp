#include "platform/window/x11_errors.h"

// Xlib's macros (None, Bool, ...) would clash with the test library's names.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xproto.h>
// clang-format on

namespace dealwise::platform {
namespace {

int g_passed_on = 0;

int RecordingHandler(Display*, XErrorEvent*) {
  ++g_passed_on;
  return 7;
}

struct ErrorCase {
  unsigned char error_code;
  unsigned char request_code;
  bool passed_on;
};

// The filter swallows only the late wake-up and hands everything else to the
// handler that was installed before it, with that handler's answer.
TEST(X11Errors, OnlyTheLateWakeUpIsLetPass) {
  const XErrorHandler original = XSetErrorHandler(&RecordingHandler);
  TolerateLateWakeUps();
  TolerateLateWakeUps();  // a second call must not chain the filter to itself
  const XErrorHandler filter = XSetErrorHandler(nullptr);
  XSetErrorHandler(filter);
  ASSERT_NE(filter, &RecordingHandler);

  const ErrorCase cases[] = {
      {BadWindow, X_SendEvent, false},
      {BadWindow, X_DestroyWindow, true},
      {BadMatch, X_SendEvent, true},
      {BadAlloc, X_CreateWindow, true},
  };
  for (const ErrorCase& c : cases) {
    g_passed_on = 0;
    XErrorEvent event{};
    event.error_code = c.error_code;
    event.request_code = c.request_code;
    const int answer = filter(nullptr, &event);
    EXPECT_EQ(g_passed_on, c.passed_on ? 1 : 0)
        << "error " << int(c.error_code) << " on request " << int(c.request_code);
    EXPECT_EQ(answer, c.passed_on ? 7 : 0);
  }
  XSetErrorHandler(original);
}

}  // namespace
}  // namespace dealwise::platform
