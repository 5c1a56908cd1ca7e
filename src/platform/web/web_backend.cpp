// The backend for play in a browser: the screen on the page's canvas, keys
// and mouse from its events, the speaker through Web Audio. Every wait
// suspends the game (the browser's promise integration, or Asyncify where it
// has none) and hands the browser back its event loop, so nothing spins: a
// wait ends on the next event or its deadline.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/graph/graph.h"
#include "platform/graph/palette.h"
#include "platform/interactive_backend.h"
#include "platform/key_buffer.h"
#include "platform/runtime.h"
#include "platform/time_of_day.h"
#include "platform/view/mouse_tracker.h"
#include "platform/view/view_geometry.h"
#include "platform/web/browser_bridge.h"

namespace dealwise::platform {

namespace {

// How long a key poll waits for an event while no page is open to send one.
constexpr int32_t kPollWaitMs = 250;
// How late a delay or a tone change may come and still be counted from the
// delay before it, unless the game waited for the player in between: a cue
// then keeps its shape however late a busy browser wakes the game, which
// catches up by sleeping less. Later than this, the game was held up for
// good reason and starts its timing afresh.
constexpr double kCatchUpMs = 1000;
// A browser timer for less than this wakes later than the remainder itself.
constexpr double kShortestSleepMs = 1;
// The view the mouse tracker maps from: the picture at its shown size.
constexpr Size kTrackerView{kShownWidth, kShownHeight};

// The palette as the canvas takes its pixels: red, green, blue, opaque.
constexpr auto kRgbaPalette = [] {
  std::array<std::array<uint8_t, 4>, 16> rgba{};
  for (size_t i = 0; i < rgba.size(); ++i) {
    rgba[i] = {kEgaPalette[i].r, kEgaPalette[i].g, kEgaPalette[i].b, 0xFF};
  }
  return rgba;
}();

class WebBackend final : public Backend {
 public:
  explicit WebBackend(const Options& options)
      : mouse_present_(options.mouse.value_or(true)), start_ms_(dw_now_ms()) {
    if (const int32_t cs = dw_test_clock_cs(); cs >= 0) test_clock_cs_ = static_cast<uint32_t>(cs);
    rgba_.resize(static_cast<size_t>(kScreenWidth) * kScreenHeight * 4);
  }

  ~WebBackend() override { dw_tone(0, dw_now_ms()); }

  bool OpenVideo() override {
    if (view_open_) return true;
    view_open_ = dw_open_view() != 0;
    shown_generation_.reset();
    return view_open_;
  }

  void CloseVideo() override {
    if (!view_open_) return;
    Present();
    dw_close_view();
    view_open_ = false;
    keys_.Clear();
    mouse_ = MouseTracker();
  }

  // The game polls for keys only in its mouse loop, whose state changes
  // with the page's events alone, so a poll waits for the next event of any
  // kind: an idle page is never woken.
  bool KeyWaiting() override {
    Pump();
    if (!keys_.Empty()) return true;
    WaitedForPlayer();
    if (WaitForEvent(view_open_ ? -1 : kPollWaitMs) != 0) Pump();
    return !keys_.Empty();
  }

  KeyStroke TakeKey() override {
    for (;;) {
      Pump();
      if (const auto key = keys_.Take()) return *key;
      if (!view_open_) throw std::runtime_error("no page is open to read keys from");
      WaitedForPlayer();
      WaitForEvent(-1);
    }
  }

  bool HasMouse() const override { return mouse_present_; }

  MouseSample ReadMouse() override {
    Pump();
    if (!mouse_present_ || !view_open_) return {};
    return mouse_.Read(kTrackerView, kTrackerView);
  }

  // A page cannot move the desktop's cursor; the game's pointer goes where
  // the game puts it, and follows the mouse again once it moves.
  void WarpMouse(int16_t x, int16_t y) override {
    if (!mouse_present_ || !view_open_) return;
    Pump();
    const Point pixel = NearestScreenPixel({x, y});
    mouse_.Warped(pixel, std::nullopt, static_cast<uint32_t>(dw_now_ms()));
  }

  // A tone change belongs to the moment Paced gives, and the delay that
  // follows counts from it.
  void Sound(uint16_t freq_hz) override {
    last_deadline_ms_ = Paced(dw_now_ms());
    dw_tone(freq_hz, last_deadline_ms_);
  }
  void NoSound() override {
    last_deadline_ms_ = Paced(dw_now_ms());
    dw_tone(0, last_deadline_ms_);
  }

  // Browser timers wake a millisecond or more late. A delay that follows
  // the last one counts from that one's deadline, so that a run of short
  // delays (a tone sweep) keeps its pace instead of adding up the lateness;
  // a remainder too short for a timer is not slept.
  void Delay(uint16_t delay_ms) override {
    const double now = dw_now_ms();
    // A deadline already past is not slept for, but stays where it belongs
    // for what follows.
    last_deadline_ms_ = Paced(now) + delay_ms;
    const double deadline = std::max(now, last_deadline_ms_);
    delays_ms_ += delay_ms;
    Pump();
    for (double left = deadline - dw_now_ms(); left >= kShortestSleepMs;
         left = deadline - dw_now_ms()) {
      Sleep(static_cast<int32_t>(left));
    }
  }

  // On the test page the clock starts where the test says and moves only
  // with the game's delays, as the headless clock does, so that a scripted
  // game deals the same cards in both.
  uint32_t TimeOfDayCs() override {
    if (test_clock_cs_) {
      return CentisecondsOfDayAfter(*test_clock_cs_, delays_ms_);
    }
    return CentisecondsOfDay(static_cast<int64_t>(dw_local_clock_ms()));
  }

  uint64_t ElapsedMs() override { return static_cast<uint64_t>(dw_now_ms() - start_ms_); }

 private:
  // What follows a delay or a tone change belongs to its moment (see
  // kCatchUpMs).
  double Paced(double now) const {
    return now - last_deadline_ms_ < kCatchUpMs ? last_deadline_ms_ : now;
  }

  // A wait for the player ends the run of delays before it.
  void WaitedForPlayer() { last_deadline_ms_ = -1e9; }

  // Takes what the page has queued.
  void Pump() {
    DwEvent event{};
    for (int32_t kind; (kind = dw_next_event(&event)) != kDwNoEvent;) Handle(kind, event);
  }

  // The browser shows the canvas only once it has its turn again, at a wait
  // or a sleep, so the screen goes to the page just before each: a picture
  // drawn over before then would never be seen.
  int32_t WaitForEvent(int32_t timeout_ms) {
    Present();
    return dw_wait_event(timeout_ms);
  }
  void Sleep(int32_t ms) {
    Present();
    dw_sleep(ms);
  }

  void Handle(int32_t kind, const DwEvent& e) {
    const Point point = TrackerPoint(e);
    switch (kind) {
      case kDwKey:
        keys_.Put({static_cast<uint8_t>(e.key & 0xFF), static_cast<uint8_t>(e.key >> 8)});
        break;
      case kDwMouseMove:
        mouse_.Moved(point, static_cast<uint32_t>(e.time_ms));
        break;
      case kDwMousePress:
        mouse_.Pressed(static_cast<int16_t>(e.button), point, static_cast<uint32_t>(e.time_ms));
        break;
      case kDwMouseRelease:
        mouse_.Released(static_cast<int16_t>(e.button), point, static_cast<uint32_t>(e.time_ms));
        break;
      case kDwViewChanged:
        mouse_.ViewChanged();
        shown_generation_.reset();
        break;
      default:
        break;
    }
  }

  // The browser stretches the 640 x 350 picture over the whole of the
  // canvas's box, whatever its shape, so the screen pixel at a point is its
  // share of the box. The tracker then gets that pixel's place in a fixed
  // 640 x 480 view, which maps back to the same pixel.
  static Point TrackerPoint(const DwEvent& e) {
    if (e.view_width <= 0 || e.view_height <= 0) return {};
    const auto axis = [](int32_t at, int32_t size, int screen) {
      const int64_t pixel = int64_t{at} * screen / size;
      return static_cast<int>(std::clamp<int64_t>(pixel, 0, screen - 1));
    };
    const Point pixel{axis(e.x, e.view_width, kScreenWidth),
                      axis(e.y, e.view_height, kScreenHeight)};
    return PixelToWindowPoint(kTrackerView, kTrackerView, pixel);
  }

  void Present() {
    if (!view_open_) return;
    const ScreenBuffer& screen = Screen();
    if (shown_generation_ == screen.generation) return;
    uint8_t* out = rgba_.data();
    for (const uint8_t index : screen.pixels) {
      std::memcpy(out, kRgbaPalette[index & 0x0F].data(), 4);
      out += 4;
    }
    dw_present(rgba_.data());
    shown_generation_ = screen.generation;
  }

  const bool mouse_present_;
  const double start_ms_;
  std::optional<uint32_t> test_clock_cs_;
  uint64_t delays_ms_ = 0;
  double last_deadline_ms_ = -1e9;  // of the newest delay or tone change
  bool view_open_ = false;
  std::optional<uint64_t> shown_generation_;
  std::vector<uint8_t> rgba_;
  KeyBuffer keys_;
  MouseTracker mouse_;
};

}  // namespace

// In the browser the page is the game's window: the interactive backend of
// this build.
std::unique_ptr<Backend> MakeInteractiveBackend(const Options& options) {
  return std::make_unique<WebBackend>(options);
}

}  // namespace dealwise::platform
