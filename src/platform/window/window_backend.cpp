// The backend for play on the desktop: the screen in a window, keys and mouse
// from its events, the speaker on the audio device, waits on a steady clock.
// Every wait pumps the window's events, so closing the window and Alt+Enter
// work wherever the game waits, and shows the screen when it has changed.
// A wait sleeps until an event or the next moment it has something to do
// (show a frame, end a delay, let the speaker rest), never on a fixed poll.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/backend.h"
#include "platform/graph/graph.h"
#include "platform/interactive_backend.h"
#include "platform/key_buffer.h"
#include "platform/runtime.h"
#include "platform/time_of_day.h"
#include "platform/view/mouse_tracker.h"
#include "platform/view/view_geometry.h"
#include "platform/window/frame_pacing.h"
#include "platform/window/key_mapping.h"
#include "platform/window/speaker.h"
#include "platform/window/wait_log.h"
#include "platform/window/window_view.h"

namespace dealwise::platform {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Without a window there are no events to wait on: a poll for keys then
// sleeps this long, so that a polling loop does not spin.
constexpr auto kNoWindowPoll = milliseconds(30);
// The last stretch of a delay is slept on the steady clock alone, which is
// finer than the event wait's millisecond timeout.
constexpr auto kFineWait = milliseconds(2);
// How soon after a delay's deadline a sound or another delay still follows
// it: while a tone sounds the game is stepping a cue and does nothing else
// between its delays, so a later wake-up on a busy machine (a present that
// stalled, say) is still a step of the cue, up to a second late. A wait for
// the player ends the run.
constexpr auto kCatchUp = milliseconds(10);
constexpr auto kCueCatchUp = milliseconds(1000);
// Events fetched this recently count as current.
constexpr auto kFreshFetch = milliseconds(1);

int16_t ButtonBit(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return kLeftButton;
    case SDL_BUTTON_RIGHT:
      return kRightButton;
    case SDL_BUTTON_MIDDLE:
      return kMiddleButton;
    default:
      return 0;
  }
}

class WindowBackend final : public Backend {
 public:
  explicit WindowBackend(const Options& options)
      : scale_(options.scale),
        renderer_(options.renderer),
        mouse_present_(options.mouse.value_or(true)),
        start_(Clock::now()) {
    if (!options.wait_log_path.empty()) wait_log_ = WaitLog::Open(options.wait_log_path);
  }

  ~WindowBackend() override {
    view_.reset();
    speaker_.reset();
    if (used_library_) SDL_Quit();
  }

  bool OpenVideo() override {
    Busy();
    if (view_) return true;
    used_library_ = true;
    view_ = WindowView::Open(scale_, renderer_);
    if (!view_) return false;
    SDL_ShowCursor(mouse_present_ ? SDL_DISABLE : SDL_ENABLE);
    SDL_StartTextInput();
    // A black first frame until the game draws. The first present also sets
    // the renderer up, so a second one measures what showing the screen
    // costs before any wait depends on it.
    static const ScreenBuffer kBlack{};
    view_->Present(kBlack);
    const Clock::time_point start = Clock::now();
    view_->Present(kBlack);
    pacing_.Shown(start, Clock::now() - start);
    dirty_ = true;
    // The speaker is optional: without an audio device the game is silent.
    if (!speaker_) speaker_ = Speaker::Open();
    return true;
  }

  void CloseVideo() override {
    Busy();
    view_.reset();
    keys_.Clear();
    mouse_ = MouseTracker();
  }

  bool KeyWaiting() override {
    Fetch();
    Tend(std::nullopt);
    if (!keys_.Empty()) return true;
    if (Screen().generation != polled_generation_) {
      polled_generation_ = Screen().generation;
      Busy();
    }
    // Something happened since the last look (a delay, a tone, a change on
    // the screen or of the mouse): the game may have more to do at once.
    if (std::exchange(busy_, false)) return false;
    // Nothing did: the game is polling, and only input can change what it
    // sees, so the poll sleeps until some comes.
    WaitForInput();
    return !keys_.Empty();
  }

  KeyStroke TakeKey() override {
    Busy();
    Fetch();
    Tend(std::nullopt);
    for (;;) {
      if (const auto key = keys_.Take()) return *key;
      if (!view_) throw std::runtime_error("no window is open to read keys from");
      WaitForInput();
    }
  }

  bool HasMouse() const override { return mouse_present_; }

  MouseSample ReadMouse() override {
    // A polling loop reads the mouse right after asking for a key; the
    // events are then only just fetched.
    if (Clock::now() - last_fetch_ < kFreshFetch) {
      Drain();
    } else {
      Fetch();
    }
    Tend(std::nullopt);
    if (!mouse_present_ || !view_) return {};
    const MouseSample sample = mouse_.Read(view_->WindowSize(), view_->DrawableSize());
    if (sample.x != last_mouse_.x || sample.y != last_mouse_.y ||
        sample.buttons != last_mouse_.buttons) {
      Busy();
    }
    last_mouse_ = sample;
    return sample;
  }

  void WarpMouse(int16_t x, int16_t y) override {
    Busy();
    if (!mouse_present_ || !view_) return;
    // Whether the window has the focus, and what motion came before, must
    // be known before the cursor moves.
    Fetch();
    const Point pixel = NearestScreenPixel({x, y});
    // The desktop cursor is only moved while it is ours: the player may be
    // working in another window.
    if (view_->HasFocus()) {
      const Point target = PixelToWindowPoint(view_->WindowSize(), view_->DrawableSize(), pixel);
      view_->WarpCursor(target);
      mouse_.Warped(pixel, target, SDL_GetTicks());
    } else {
      mouse_.Warped(pixel, std::nullopt, SDL_GetTicks());
    }
  }

  // A tone change belongs to the moment Paced gives, and the delay that
  // follows counts from it.
  void Sound(uint16_t freq_hz) override {
    Busy();
    last_deadline_ = Paced(Clock::now());
    if (speaker_) speaker_->Sound(freq_hz, *last_deadline_);
  }

  void NoSound() override {
    Busy();
    last_deadline_ = Paced(Clock::now());
    if (speaker_) speaker_->NoSound(*last_deadline_);
  }

  // The screen is shown within a delay only where showing it fits before
  // the deadline; otherwise it stays marked and a later wait shows it.
  void Delay(uint16_t delay_ms) override {
    Busy();
    const Clock::time_point start = Clock::now();
    // A game woken late has less of this delay left to wait; the deadline
    // stays where it belongs, for what follows.
    last_deadline_ = Paced(start) + milliseconds(delay_ms);
    const Clock::time_point deadline = std::max(start, *last_deadline_);
    Fetch();
    // A delay a frame long or more shows a changed screen at its start: the
    // game has drawn what stands for the whole delay.
    Tend(deadline, deadline - start >= FramePacing::kFrameInterval);
    for (;;) {
      const Clock::time_point now = Clock::now();
      if (deadline - now <= kFineWait) break;
      Clock::time_point wake = deadline - kFineWait / 2;
      if (const auto next = NextWake(now, deadline)) wake = std::min(wake, *next);
      WaitForEvent(TimeoutMs(wake - now));
      Tend(deadline);
    }
    std::this_thread::sleep_until(deadline);
  }

  uint32_t TimeOfDayCs() override {
    Busy();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t epoch_ms =
        std::chrono::duration_cast<milliseconds>(now.time_since_epoch()).count();
    return CentisecondsOfDay(epoch_ms + int64_t{local.tm_gmtoff} * 1000);
  }

  uint64_t ElapsedMs() override {
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start_).count();
  }

 private:
  // The game did something a poll must not sleep through.
  void Busy() { busy_ = true; }

  // What follows a delay closely belongs to that delay's deadline: a run of
  // short delays (a tone sweep) then keeps its pace however late a busy
  // machine wakes the game, and each tone change of it lands in the sound
  // exactly where it belongs.
  Clock::time_point Paced(Clock::time_point now) const {
    const auto catch_up = speaker_ && speaker_->Sounding() ? kCueCatchUp : kCatchUp;
    return last_deadline_ && now - *last_deadline_ < catch_up ? *last_deadline_ : now;
  }

  bool Changed() const { return view_ && (dirty_ || Screen().generation != shown_generation_); }

  // What every wait does on the way: shows a changed screen when it is time
  // and it fits before the deadline (nullopt: a wait for input, which has
  // none), and lets a silent speaker rest.
  void Tend(std::optional<Clock::time_point> deadline, bool at_once = false) {
    if (Changed() && pacing_.ShowNow(Clock::now(), deadline, at_once)) Present();
    if (speaker_) speaker_->RestIfQuiet(Clock::now());
  }

  // The next moment a wait must wake for Tend, if there is one.
  std::optional<Clock::time_point> NextWake(Clock::time_point now,
                                            std::optional<Clock::time_point> deadline) const {
    std::optional<Clock::time_point> wake;
    if (Changed()) wake = pacing_.NextShow(now, deadline);
    if (speaker_) {
      if (const auto rest = speaker_->RestDue(now); rest && (!wake || *rest < *wake)) wake = rest;
    }
    return wake;
  }

  // Whole milliseconds for the event wait, at least 1 so that it sleeps.
  static int TimeoutMs(Clock::duration left) {
    const auto ms = std::chrono::duration_cast<milliseconds>(left).count();
    return static_cast<int>(std::clamp<int64_t>(ms, 1, 1'000'000));
  }

  // Sleeps until an event comes (and is handled), waking only to show a
  // frame or rest the speaker when those are due.
  void WaitForInput() {
    last_deadline_.reset();
    const Clock::time_point start = Clock::now();
    SleepUntilEvent();
    // Time spent waiting for the player kept nothing from the screen: it
    // does not fade what a present is expected to cost.
    pacing_.Waited(start, Clock::now());
  }

  void SleepUntilEvent() {
    if (!view_) {
      std::this_thread::sleep_for(kNoWindowPoll);
      return;
    }
    for (;;) {
      const Clock::time_point now = Clock::now();
      const std::optional<Clock::time_point> wake = NextWake(now, std::nullopt);
      const int timeout_ms = wake ? TimeoutMs(*wake - now) : -1;
      if (wait_log_) LogWait(timeout_ms);
      const bool got = WaitForEvent(timeout_ms);
      Tend(std::nullopt);
      if (got) return;
    }
  }

  // Notes a wait for input in the wait log, once the display server has
  // shown what the game sent it and sent the game every event it had:
  // unless one came after all, the game has taken everything a test did
  // before this moment and shows what came of it.
  void LogWait(int timeout_ms) {
    view_->SyncWithDisplay();
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return;
    wait_log_->Waiting(Clock::now(), timeout_ms, !Changed());
  }

  // Waits for an event or the timeout (-1: none), then handles what came;
  // true when something did. Without a window there is nothing to wait on
  // but the clock.
  bool WaitForEvent(int timeout_ms) {
    if (!view_) {
      std::this_thread::sleep_for(milliseconds(std::max(timeout_ms, 0)));
      return false;
    }
    SDL_Event event;
    const bool got = SDL_WaitEventTimeout(&event, timeout_ms) != 0;
    last_fetch_ = Clock::now();
    if (got) {
      Handle(event);
      Drain();
    }
    return got;
  }

  // Fetching what the desktop has sent costs a round trip to the display
  // server, so each wait fetches once and then only takes what is queued.
  void Fetch() {
    if (!view_) return;
    SDL_PumpEvents();
    last_fetch_ = Clock::now();
    Drain();
  }

  void Drain() {
    SDL_Event event;
    while (view_ && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      Handle(event);
    }
  }

  void Present() {
    const ScreenBuffer& screen = Screen();
    const Clock::time_point start = Clock::now();
    view_->Present(screen);
    pacing_.Shown(start, Clock::now() - start);
    shown_generation_ = screen.generation;
    dirty_ = false;
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        throw ProgramExit{0};
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
      case SDL_RENDER_TARGETS_RESET:
        dirty_ = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        view_->RecreateTextures();
        dirty_ = true;
        break;
      case SDL_KEYDOWN:
        HandleKeyDown(event.key);
        break;
      case SDL_TEXTINPUT:
        for (const KeyStroke& key : translator_.Text(event.text.text)) Queue(key);
        break;
      case SDL_MOUSEMOTION:
        mouse_.Moved({event.motion.x, event.motion.y}, event.motion.timestamp);
        break;
      case SDL_MOUSEBUTTONDOWN:
        mouse_.Pressed(ButtonBit(event.button.button), {event.button.x, event.button.y},
                       event.button.timestamp);
        break;
      case SDL_MOUSEBUTTONUP:
        mouse_.Released(ButtonBit(event.button.button), {event.button.x, event.button.y},
                        event.button.timestamp);
        break;
      default:
        break;
    }
  }

  void HandleWindowEvent(Uint8 what) {
    switch (what) {
      case SDL_WINDOWEVENT_CLOSE:
        throw ProgramExit{0};
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        view_->RefreshSizes();
        mouse_.ViewChanged();
        dirty_ = true;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESIZED:
        dirty_ = true;
        break;
      default:
        break;
    }
  }

  void HandleKeyDown(const SDL_KeyboardEvent& key) {
    if (IsFullscreenToggle(key.keysym.sym, key.keysym.mod)) {
      if (!key.repeat) {
        view_->ToggleFullscreen();
        dirty_ = true;
      }
      return;
    }
    if (const auto stroke =
            translator_.KeyDown(key.keysym.sym, key.keysym.scancode, key.keysym.mod))
      Queue(*stroke);
  }

  void Queue(KeyStroke key) { keys_.Put(key); }

  const int scale_;
  const std::string renderer_;  // DEALWISE_RENDERER
  const bool mouse_present_;
  const Clock::time_point start_;
  bool used_library_ = false;
  Clock::time_point last_fetch_{};
  // Of the newest delay or tone change since the last wait for the player.
  std::optional<Clock::time_point> last_deadline_;
  FramePacing pacing_;
  bool busy_ = true;
  MouseSample last_mouse_{};
  std::unique_ptr<Speaker> speaker_;
  std::unique_ptr<WindowView> view_;
  std::unique_ptr<WaitLog> wait_log_;  // DEALWISE_WAIT_LOG
  KeyTranslator translator_;
  KeyBuffer keys_;
  MouseTracker mouse_;
  uint64_t shown_generation_ = 0;
  uint64_t polled_generation_ = 0;
  bool dirty_ = true;
};

}  // namespace

std::unique_ptr<Backend> MakeInteractiveBackend(const Options& options) {
  return std::make_unique<WindowBackend>(options);
}

}  // namespace dealwise::platform
