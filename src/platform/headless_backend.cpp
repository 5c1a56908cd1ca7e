// The backend without a window: a virtual clock that only delays move, and
// input that comes from a script, so that a run repeats exactly.
#include "platform/headless_backend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input_script.h"
#include "platform/quiet_write.h"
#include "platform/regular_file.h"
#include "platform/runtime.h"
#include "platform/time_of_day.h"

namespace dealwise::platform {

namespace {

// The exit status of a run whose script ran out while the game waited.
constexpr int kExitScriptEnded = 3;
// Far more than any script written by hand or by a test.
constexpr size_t kLongestScriptBytes = size_t{4} << 20;
// A closed window ends the game as a normal end does.
constexpr int kExitWindowClosed = 0;

bool IsMouseEvent(const ScriptEvent& e) {
  return e.kind == ScriptEventKind::MouseMove || e.kind == ScriptEventKind::MousePress ||
         e.kind == ScriptEventKind::MouseRelease;
}

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(std::vector<ScriptEvent> events, bool has_mouse, uint32_t clock_start_cs)
      : events_(std::move(events)), has_mouse_(has_mouse), clock_start_cs_(clock_start_cs) {
    ReachWaits();
  }

  bool OpenVideo() override { return true; }
  void CloseVideo() override {}

  bool KeyWaiting() override {
    const bool polled_mouse = mouse_read_since_key_poll_;
    mouse_read_since_key_poll_ = false;
    while (true) {
      const ScriptEvent& e = HeadOrEnd();
      if (e.kind == ScriptEventKind::Key) {
        CatchUp();
        return true;
      }
      // A polling loop that reads the mouse sees a mouse event on its next
      // read; a close acts at once, as it does in every wait of the window.
      if (polled_mouse && e.kind != ScriptEventKind::Close) return false;
      Apply(Deliver());
    }
  }

  KeyStroke TakeKey() override {
    while (true) {
      HeadOrEnd();
      const ScriptEvent e = Deliver();
      if (e.kind == ScriptEventKind::Key) return e.key;
      Apply(e);
    }
  }

  bool HasMouse() const override { return has_mouse_; }

  MouseSample ReadMouse() override {
    mouse_read_since_key_poll_ = true;
    if (has_mouse_) {
      const ScriptEvent* e = Head();
      if (e && IsMouseEvent(*e)) Apply(Deliver());
    }
    return mouse_;
  }

  void WarpMouse(int16_t x, int16_t y) override {
    mouse_.x = x;
    mouse_.y = y;
  }

  void Sound(uint16_t) override {}
  void NoSound() override {}
  void Delay(uint16_t delay_ms) override { now_ms_ += delay_ms; }

  uint32_t TimeOfDayCs() override { return CentisecondsOfDayAfter(clock_start_cs_, now_ms_); }
  uint64_t ElapsedMs() override { return now_ms_; }

 private:
  // The next event the program can be given, after dropping mouse events
  // when there is no mouse; nullptr when the script is used up.
  const ScriptEvent* Head() {
    while (next_ < events_.size()) {
      if (has_mouse_ || !IsMouseEvent(events_[next_])) return &events_[next_];
      ++next_;
      ReachWaits();
    }
    return nullptr;
  }

  const ScriptEvent& HeadOrEnd() {
    const ScriptEvent* e = Head();
    if (!e) {
      WriteToConsole(STDERR_FILENO, "input script ended\n");
      throw ProgramExit{kExitScriptEnded};
    }
    return *e;
  }

  // Wait tokens count from the moment they are reached: when the token before
  // them has been delivered, or at the start.
  void ReachWaits() {
    while (next_ < events_.size() && events_[next_].kind == ScriptEventKind::Wait) {
      const uint64_t from = std::max(due_ms_.value_or(now_ms_), now_ms_);
      due_ms_ = from + events_[next_].wait_ms;
      ++next_;
    }
  }

  // The player acts no earlier than the script's waits allow.
  void CatchUp() {
    if (due_ms_ && *due_ms_ > now_ms_) now_ms_ = *due_ms_;
    due_ms_.reset();
  }

  // Takes the head event (Head() must have found one).
  ScriptEvent Deliver() {
    CatchUp();
    const ScriptEvent e = events_[next_++];
    ReachWaits();
    return e;
  }

  void Apply(const ScriptEvent& e) {
    switch (e.kind) {
      case ScriptEventKind::MouseMove:
        mouse_.x = e.x;
        mouse_.y = e.y;
        break;
      case ScriptEventKind::MousePress:
        mouse_.buttons = static_cast<int16_t>(mouse_.buttons | e.button);
        break;
      case ScriptEventKind::MouseRelease:
        mouse_.buttons = static_cast<int16_t>(mouse_.buttons & ~e.button);
        break;
      case ScriptEventKind::Close:
        // What closing the window does wherever the game waits for input.
        throw ProgramExit{kExitWindowClosed};
      case ScriptEventKind::Key:
      case ScriptEventKind::Wait:
        break;
    }
  }

  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  std::optional<uint64_t> due_ms_;  // when the head may be delivered
  bool has_mouse_;
  bool mouse_read_since_key_poll_ = false;
  MouseSample mouse_;
  uint32_t clock_start_cs_;
  uint64_t now_ms_ = 0;
};

// Read through one open that never waits (a pipe nobody writes to, a
// terminal) and only from a regular file (not /dev/zero), and no further than
// a script could sensibly be long.
std::string ReadScriptFile(const std::string& path) {
  const std::string where = "DEALWISE_INPUT: cannot read \"" + path + "\": ";
  const OpenedFile file = OpenRegularFile(path, O_RDONLY);
  if (file.kind != FileKind::Regular) {
    throw std::invalid_argument(where + DescribeFailedOpen(file));
  }
  const std::string too_long =
      where + "an input script may hold at most " + std::to_string(kLongestScriptBytes) + " bytes";
  struct stat st {};
  if (::fstat(file.fd.get(), &st) == 0 && static_cast<uint64_t>(st.st_size) > kLongestScriptBytes) {
    throw std::invalid_argument(too_long);
  }
  std::string text;
  char buffer[4096];
  while (true) {
    const ssize_t n = ::read(file.fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::invalid_argument(where + std::strerror(errno));
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
    // The file may still be growing while it is read.
    if (text.size() > kLongestScriptBytes) throw std::invalid_argument(too_long);
  }
  return text;
}

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(const Options& options) {
  std::string text;
  if (options.input_text) {
    text = *options.input_text;
  } else if (!options.input_path.empty()) {
    text = ReadScriptFile(options.input_path);
  }
  ParsedScript script = ParseInputScript(text);
  if (script.error) {
    const std::string where =
        options.input_text ? "" : "DEALWISE_INPUT \"" + options.input_path + "\": ";
    throw std::invalid_argument(where + DescribeScriptError(*script.error));
  }
  return std::make_unique<HeadlessBackend>(std::move(script.events), options.mouse.value_or(false),
                                           options.clock_start_cs);
}

}  // namespace dealwise::platform
