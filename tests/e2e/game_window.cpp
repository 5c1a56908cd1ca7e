#include "game_window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

#include "support/read_png.h"

namespace dealwise::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Starting takes longest: the sanitizer build loads and shows 53 cards.
constexpr milliseconds kWindowLimit{120000};
constexpr milliseconds kShotPause{30};
// The game ignores desktop motion for a moment after it moves the pointer
// itself (it waits for the desktop to report that move back), so a move
// that came too early is made again after this pause.
constexpr milliseconds kPointerSettle{200};
constexpr int kPointerAttempts = 4;
// The pointer images are 12 x 16 with their hot spot at the top left.
constexpr int kPointerWidth = 12;
constexpr int kPointerHeight = 16;

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

std::map<std::string, std::string> NameValueLines(const std::string& text) {
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) out[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return out;
}

// The running test's name, usable in a file name.
std::string TestFileStem() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string stem = info ? std::string(info->test_suite_name()) + "." + info->name() : "e2e";
  for (char& c : stem) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '-';
  }
  return stem;
}

std::vector<std::string> GameEnvironment(const Desktop& desktop, const std::string& state_path,
                                         const std::string& wait_log) {
  // The desktop's graphics libraries leave a few blocks behind that are not
  // ours. Those are suppressed by library name, and the graphics driver is
  // kept loaded to the end: its globals still hold its blocks, and a library
  // already unloaded has no name to suppress by. The small library that
  // keeps it loaded goes in ahead of the sanitizer, which is harmless since
  // it replaces only dlclose.
  const char* asan = std::getenv("ASAN_OPTIONS");
  return {
      desktop.DisplayVariable(),
      "DEALWISE_VIDEO=window",
      "DEALWISE_SCALE=1",  // a 640 x 480 window to start with
      "DEALWISE_MOUSE=1",
      "DEALWISE_STATE=" + state_path,
      "DEALWISE_WAIT_LOG=" + wait_log,
      "SDL_AUDIODRIVER=dummy",
      std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
          ":detect_leaks=1:verify_asan_link_order=0",
      std::string("LSAN_OPTIONS=suppressions=") + DEALWISE_E2E_LSAN_SUPPRESSIONS +
          ":print_suppressions=0",
      std::string("LD_PRELOAD=") + DEALWISE_E2E_KEEP_LOADED,
  };
}

}  // namespace

GameWindow::GameWindow(const Desktop& desktop, const std::vector<std::string>& settings)
    : desktop_(desktop), capture_(desktop.DisplayName()) {
  test::LaunchSpec launch;
  launch.argv = {std::string(DEALWISE_E2E_GAME_DIR) + "/dealwise"};
  launch.cwd = DEALWISE_E2E_GAME_DIR;  // the deck cardimg.dat lies beside the program
  launch.env = GameEnvironment(desktop, dir_.File("state.txt"), wait_log_);
  launch.env.insert(launch.env.end(), settings.begin(), settings.end());
  launch.output_path = dir_.File("game.out");
  game_ = std::make_unique<test::ChildProcess>(launch);

  const Clock::time_point deadline = Clock::now() + kWindowLimit;
  while (Clock::now() < deadline) {
    if (!game_->Running()) {
      ADD_FAILURE() << "the game ended before its window appeared, status "
                    << *game_->Wait(milliseconds(0)) << "\n"
                    << Output();
      return;
    }
    const auto found =
        desktop_.Tool({"xdotool", "search", "--onlyvisible", "--name", "^Dealwise$"});
    if (found && !FirstLine(*found).empty()) {
      window_id_ = FirstLine(*found);
      desktop_.Tool({"xdotool", "windowfocus", "--sync", window_id_});
      return;
    }
    std::this_thread::sleep_for(kShotPause);
  }
  ADD_FAILURE() << "no window named Dealwise appeared within " << kWindowLimit.count() << " ms";
}

GameWindow::~GameWindow() = default;  // the game, if still running, is stopped

Frame GameWindow::Shot() {
  if (!Started()) return {};
  auto picture = capture_.Capture(window_id_);
  if (!picture) return {};
  return Frame(std::move(*picture), "");
}

std::optional<Frame> GameWindow::WaitFor(const std::string& what, const FrameCheck& check,
                                         milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  Frame last;
  for (int64_t since = step_ns_;;) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    const std::optional<test::WaitLine> wait =
        test::WaitForShownWait(wait_log_, since, *game_, std::max(left, milliseconds(0)));
    if (!wait) break;
    Frame frame = Shot();
    if (!frame.Empty()) {
      if (check(frame)) return frame;
      last = std::move(frame);
    }
    since = wait->ns + 1;
  }
  return Failed(last, what, limit);
}

std::optional<Frame> GameWindow::WatchFor(const std::string& what, const FrameCheck& check,
                                          milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  Frame last;
  while (game_->Running() && Clock::now() < deadline) {
    Frame frame = Shot();
    if (!frame.Empty()) {
      if (check(frame)) return frame;
      last = std::move(frame);
    }
    std::this_thread::sleep_for(kShotPause);
  }
  return Failed(last, what, limit);
}

std::optional<Frame> GameWindow::Failed(const Frame& last, const std::string& what,
                                        milliseconds limit) {
  if (!game_->Running()) {
    ADD_FAILURE() << "the game ended (status " << *game_->Wait(milliseconds(0))
                  << ") while waiting for " << what << "\n"
                  << Output();
    return std::nullopt;
  }
  KeepForInspection(last, what);
  ADD_FAILURE() << "not seen within " << limit.count() << " ms: " << what;
  return std::nullopt;
}

void GameWindow::KeepForInspection(const Frame& frame, const std::string& what) const {
  if (frame.Empty()) return;
  std::string name = TestFileStem() + "-" + what + ".png";
  std::replace(name.begin(), name.end(), ' ', '-');
  if (test::WritePng(frame.picture(), name))
    std::cerr << "last screenshot kept as " << std::filesystem::absolute(name) << "\n";
}

void GameWindow::Keys(const std::vector<std::string>& names, int delay_ms) {
  Step();
  std::vector<std::string> argv = {"xdotool", "key", "--delay", std::to_string(delay_ms)};
  argv.insert(argv.end(), names.begin(), names.end());
  EXPECT_TRUE(desktop_.Tool(argv)) << "xdotool could not press the keys";
}

bool GameWindow::Click(int x, int y) {
  const ScreenRect footprint{x, y, std::min(x + kPointerWidth - 1, kScreenWidth - 1),
                             std::min(y + kPointerHeight - 1, kScreenHeight - 1)};
  const auto move_to = [this](Point p) {
    Step();
    desktop_.Tool(
        {"xdotool", "mousemove", "--window", window_id_, std::to_string(p.x), std::to_string(p.y)});
  };
  for (int attempt = 0; attempt < kPointerAttempts; ++attempt) {
    const Frame before = Shot();
    if (before.Empty()) break;
    move_to(before.WindowPointOf(x, y));
    // Each wait of the game from the move on, until it sleeps for input
    // alone: the motion has been taken by then.
    for (int64_t since = step_ns_;;) {
      const std::optional<test::WaitLine> wait =
          test::WaitForShownWait(wait_log_, since, *game_, kStepLimit);
      if (!wait) break;
      const Frame now = Shot();
      if (!now.Empty() && !now.SameAs(before, footprint)) {
        Step();
        return desktop_.Tool({"xdotool", "click", "1"}).has_value();
      }
      if (wait->timeout_ms == -1) break;
      since = wait->ns + 1;
    }
    // Not followed: step aside (towards the middle, inside every screen's
    // pointer limits) and come back after the pause.
    move_to(before.WindowPointOf(x < kScreenWidth / 2 ? x + 6 : x - 6,
                                 y < kScreenHeight / 2 ? y + 6 : y - 6));
    std::this_thread::sleep_for(kPointerSettle);
  }
  ADD_FAILURE() << "the game's pointer did not follow the mouse to screen pixel (" << x << ", " << y
                << ")";
  return false;
}

Size GameWindow::WindowSize() {
  const auto geometry = desktop_.Tool({"xdotool", "getwindowgeometry", "--shell", window_id_});
  const auto values = NameValueLines(geometry.value_or(""));
  const auto number = [&values](const std::string& name) {
    const auto it = values.find(name);
    return it == values.end() ? 0 : std::atoi(it->second.c_str());
  };
  return {number("WIDTH"), number("HEIGHT")};
}

bool GameWindow::Resize(Size size) {
  Step();
  desktop_.Tool({"xdotool", "windowmove", window_id_, "0", "0"});
  desktop_.Tool(
      {"xdotool", "windowsize", window_id_, std::to_string(size.w), std::to_string(size.h)});
  const Clock::time_point deadline = Clock::now() + kStepLimit;
  while (Clock::now() < deadline) {
    if (WindowSize() == size) return true;
    std::this_thread::sleep_for(kShotPause);
  }
  return false;
}

void GameWindow::RequestClose() {
  // evilwm's binding for closing the focused window.
  Keys({"ctrl+alt+Escape"});
}

std::optional<int> GameWindow::WaitForExit(milliseconds limit) { return game_->Wait(limit); }

int GameWindow::Stop() { return game_->Stop(); }

std::string GameWindow::Output() const { return test::ReadFileBytes(dir_.File("game.out")); }

std::map<std::string, std::string> GameWindow::EndState() const {
  return NameValueLines(test::ReadFileBytes(dir_.File("state.txt")));
}

testing::AssertionResult EndedCleanly(const std::optional<int>& status, const std::string& output) {
  if (!status) return testing::AssertionFailure() << "the game did not end\n" << output;
  const bool reported = output.find("Sanitizer") != std::string::npos ||
                        output.find("runtime error") != std::string::npos;
  if (*status != 0 || reported) {
    return testing::AssertionFailure() << "the game ended with status " << *status << "\n"
                                       << output;
  }
  return testing::AssertionSuccess();
}

}  // namespace dealwise::e2e
