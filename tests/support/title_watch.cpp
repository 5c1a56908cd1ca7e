#include "support/title_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <thread>

#include "support/x_connection.h"

namespace dealwise::test {

namespace {

// The BEGIN key cap of the title screen, in the game's 640 x 350 pixels:
// yellow letters on black, found on no other screen at that place.
constexpr int kCapLeft = 540;
constexpr int kCapTop = 30;
constexpr int kCapRight = 600;
constexpr int kCapBottom = 52;
// Enough yellow to be letters rather than a stray pixel of scaling.
constexpr int kLetterPixels = 20;
constexpr auto kPoll = std::chrono::microseconds(500);
constexpr char kWindowTitle[] = "Dealwise";

bool IsYellow(unsigned long pixel) {
  const unsigned r = (pixel >> 16) & 0xFF;
  const unsigned g = (pixel >> 8) & 0xFF;
  const unsigned b = pixel & 0xFF;
  return r > 200 && g > 200 && b < 150;
}

// A viewable window of that title among the root's children, or their
// children where a window manager has framed it; 0 when there is none.
Window FindShown(Display* d, const std::string& title, Window parent = 0, int depth = 0) {
  if (parent == 0) parent = DefaultRootWindow(d);
  Window root = 0;
  Window up = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    if (XFetchName(d, children[i], &name) && name) {
      const bool match = title == name;
      XFree(name);
      XWindowAttributes attributes{};
      if (match && XGetWindowAttributes(d, children[i], &attributes) &&
          attributes.map_state == IsViewable) {
        found = children[i];
      }
    }
    if (found == 0 && depth == 0) found = FindShown(d, title, children[i], 1);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

struct TitleWatch::Impl {
  explicit Impl(const std::string& display) : x(display) {}
  XConnection x;
  Window window = 0;
};

TitleWatch::TitleWatch(const std::string& display) : impl_(std::make_unique<Impl>(display)) {}

TitleWatch::~TitleWatch() = default;

bool TitleWatch::WindowShown(const std::string& title) {
  if (impl_->window == 0) impl_->window = FindShown(impl_->x.get(), title);
  return impl_->window != 0;
}

bool TitleWatch::TitleShown() {
  Display* d = impl_->x.get();
  XWindowAttributes attributes{};
  if (impl_->window == 0 || !XGetWindowAttributes(d, impl_->window, &attributes) ||
      attributes.map_state != IsViewable) {
    // The window library may replace its first window by another one with
    // the same title when the renderer starts; look for that one.
    impl_->window = 0;
    return false;
  }
  // The picture keeps its 4:3 shape, centred in the window.
  const double width = std::min<double>(attributes.width, attributes.height * 4.0 / 3.0);
  const double height = width * 3.0 / 4.0;
  const double left = (attributes.width - width) / 2.0;
  const double top = (attributes.height - height) / 2.0;
  const int x0 = static_cast<int>(left + kCapLeft * width / 640.0);
  const int y0 = static_cast<int>(top + kCapTop * height / 350.0);
  const int x1 = static_cast<int>(left + kCapRight * width / 640.0);
  const int y1 = static_cast<int>(top + kCapBottom * height / 350.0);
  XImage* image = XGetImage(d, impl_->window, x0, y0, static_cast<unsigned>(x1 - x0),
                            static_cast<unsigned>(y1 - y0), AllPlanes, ZPixmap);
  if (!image) return false;
  int yellow = 0;
  for (int y = 0; y < y1 - y0; ++y) {
    for (int x = 0; x < x1 - x0; ++x) yellow += IsYellow(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return yellow >= kLetterPixels;
}

std::optional<TitleTimes> WaitForTitleScreen(TitleWatch& watch, ChildProcess& game,
                                             std::chrono::steady_clock::time_point since,
                                             std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  auto ms = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); };
  TitleTimes times;
  while (Clock::now() - since < timeout && game.Running()) {
    if (watch.WindowShown(kWindowTitle)) {
      if (times.window_ms == 0) times.window_ms = ms();
      if (watch.TitleShown()) {
        times.title_ms = ms();
        return times;
      }
    }
    std::this_thread::sleep_for(kPoll);
  }
  return std::nullopt;
}

}  // namespace dealwise::test
