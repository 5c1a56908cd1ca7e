// The window build's waits, watched from outside on a private X server
// through the game's own logs (its presents and its waits for the player):
// the loading display is shown while it is drawn, and a game waiting for
// the player sleeps until input comes, with the sound on and the desktop
// pointer over the window. Nothing here depends on how busy the machine is;
// how many frames and how much processor time are figures for
// bench/window_bench.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"
#include "support/wait_log.h"

namespace dealwise::test {
namespace {

using std::chrono::milliseconds;

// Only there to catch a hang: the sanitizer build on a busy machine.
constexpr auto kHangLimit = milliseconds(120000);
// How long a game asleep for input is watched for wake-ups.
constexpr auto kWatch = milliseconds(3000);

class WindowWaits : public testing::Test {
 protected:
  // The game with sound on (S), in its window, its presents and waits noted;
  // false when it did not come to its first wait for the player.
  bool Start() {
    const std::string game = DEALWISE_GAME;
    const char* asan = std::getenv("ASAN_OPTIONS");
    LaunchSpec launch;
    launch.argv = {game, "s"};
    launch.env = {display_.DisplayVariable(), "DEALWISE_VIDEO=window",
                  // A real audio thread, as with a sound card.
                  "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/dev/null",
                  // As in the sound test: the GL driver's blocks would be
                  // left to the leak check; the software renderer draws the same.
                  "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                  "DEALWISE_PRESENT_LOG=" + present_log_, "DEALWISE_WAIT_LOG=" + wait_log_,
                  std::string("LD_PRELOAD=") + DEALWISE_PRESENT_LOG_LIBRARY,
                  // The preloaded library comes ahead of the sanitizer's,
                  // which is harmless: it replaces only the present call.
                  std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0"};
    if (const std::string supp = DEALWISE_LSAN_SUPPRESSIONS; !supp.empty()) {
      launch.env.push_back("LSAN_OPTIONS=suppressions=" + supp);
    }
    launch.cwd = std::filesystem::path(game).parent_path().string();  // cardimg.dat is there
    launch.output_path = dir_.File("game.log");
    output_path_ = launch.output_path;
    game_ = std::make_unique<ChildProcess>(launch);
    if (!WaitForShownWait(wait_log_, 0, *game_, kHangLimit)) {
      ADD_FAILURE() << "the game did not come to wait for the player" << Log();
      return false;
    }
    const std::optional<std::string> window = display_.WaitForWindow("Dealwise", kHangLimit);
    if (!window) {
      ADD_FAILURE() << "xdotool cannot find the game's window" << Log();
      return false;
    }
    window_ = *window;
    return true;
  }

  // The steady clock's moments of the game's presents so far.
  std::vector<int64_t> Presents() const {
    std::vector<int64_t> times;
    std::ifstream in(present_log_);
    for (long long ns = 0; in >> ns;) times.push_back(ns);
    return times;
  }

  // Watches the game once it sleeps for input alone after what the test
  // did before since_ns: its screen shown and nothing due (no frame, the
  // speaker at rest), so that nothing but input can wake it. It wakes at
  // most once a second of the watch (the pointer stands still and no key
  // comes) and draws no frame.
  void ExpectAsleep(int64_t since_ns, const std::string& where) {
    const std::optional<WaitLine> asleep =
        WaitForShownWait(wait_log_, since_ns, *game_, kHangLimit,
                         [](const WaitLine& line) { return line.timeout_ms == -1; });
    ASSERT_TRUE(asleep) << where << ": the game never slept for input alone" << Log();
    const size_t presents = Presents().size();
    std::this_thread::sleep_for(kWatch);
    const std::vector<WaitLine> lines = ReadWaitLog(wait_log_);
    const auto wakes = std::count_if(lines.begin(), lines.end(),
                                     [&](const WaitLine& line) { return line.ns > asleep->ns; });
    std::cout << where << ": " << wakes << " wake-ups in " << kWatch.count() << " ms\n";
    EXPECT_LE(wakes, kWatch / milliseconds(1000)) << where;
    EXPECT_EQ(Presents().size(), presents) << where << ": frames were drawn while waiting";
  }

  void Quit() {
    ASSERT_TRUE(display_.TypeKeys(window_, {"q"}));
    const std::optional<int> status = game_->Wait(kHangLimit);
    ASSERT_TRUE(status) << "the game did not end" << Log();
    EXPECT_EQ(*status, 0) << Log();
  }

  std::string Log() const { return "\ngame output:\n" + ReadFileBytes(output_path_); }

  TempDir dir_;
  VirtualDisplay display_;
  std::string present_log_ = dir_.File("presents.txt");
  std::string wait_log_ = dir_.File("waits.txt");
  std::string output_path_;
  std::unique_ptr<ChildProcess> game_;
  std::string window_;
};

TEST_F(WindowWaits, TheLoadingDisplayIsShownAsItIsDrawn) {
  // With the sound on the loader lays each card in a 7 ms tone, 106 of them;
  // a wait shows the changed screen where its frame fits, and a present
  // that cost more than the waits only keeps them dark until its estimate
  // has faded. So whatever the load, the loading is seen: some picture
  // comes between the window's two black first frames and the title, where
  // the game first waits for the player. (How many: bench/window_bench.)
  ASSERT_TRUE(Start());
  const std::vector<WaitLine> waits = ReadWaitLog(wait_log_);
  const int64_t title_ns =
      std::find_if(waits.begin(), waits.end(), [](const WaitLine& w) { return w.shown; })->ns;
  std::vector<int64_t> shown = Presents();
  std::erase_if(shown, [&](int64_t t) { return t > title_ns; });
  std::cout << shown.size() << " frames shown from the start to the title screen\n";
  constexpr size_t kBlackFrames = 2;
  EXPECT_GE(shown.size(), kBlackFrames + 2)
      << "frames shown from the start to the title screen: none of the loading";
  Quit();
}

TEST_F(WindowWaits, WaitingForThePlayerWakesForNothing) {
  // A poll every 30 ms and silent audio buffers every 5 ms once kept a
  // waiting game busy; now it sleeps until an event comes, once the speaker
  // has come to rest.
  ASSERT_TRUE(Start());
  ASSERT_TRUE(display_.XdoTool({"mousemove", "--window", window_, "320", "300"}, kHangLimit));
  ExpectAsleep(SteadyNowNs(), "at the title screen");
  ASSERT_TRUE(display_.TypeKeys(window_, {"b"}));  // the table, five backs with their clicks
  ASSERT_TRUE(display_.XdoTool({"mousemove", "--window", window_, "330", "310"}, kHangLimit));
  ExpectAsleep(SteadyNowNs(), "at the bet prompt");
  Quit();
}

}  // namespace
}  // namespace dealwise::test
