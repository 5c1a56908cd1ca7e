// The window build's waits, watched from outside on a private X server:
// the loading display is shown as it is drawn, frame by frame, and a game
// waiting for the player costs (next to) no processor time, with the sound
// on and the desktop pointer over the window.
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
#include "support/title_watch.h"
#include "support/virtual_display.h"

namespace dealwise::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The sanitizer build is slow to start; these only bound a hang.
constexpr auto kStartTimeout = milliseconds(60000);
constexpr auto kEndTimeout = milliseconds(30000);

struct Started {
  std::unique_ptr<ChildProcess> game;
  Clock::time_point launched;
  Clock::time_point title_seen;
  std::string window;
};

class WindowWaits : public testing::Test {
 protected:
  // The game with sound on (S), in its window, its presents noted.
  Started Start() {
    TitleWatch watch(display_.name());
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
                  "DEALWISE_PRESENT_LOG=" + present_log_,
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
    Started s;
    s.launched = Clock::now();
    s.game = std::make_unique<ChildProcess>(launch);
    const auto times = WaitForTitleScreen(watch, *s.game, s.launched, kStartTimeout);
    if (!times) {
      ADD_FAILURE() << "the title screen did not appear" << Log();
      return {};
    }
    s.title_seen = s.launched + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double, std::milli>(times->title_ms));
    const std::optional<std::string> window = display_.WaitForWindow("Dealwise", kStartTimeout);
    if (!window) {
      ADD_FAILURE() << "xdotool cannot find the game's window" << Log();
      return {};
    }
    s.window = *window;
    return s;
  }

  // The moments of the game's presents so far.
  std::vector<Clock::time_point> Presents() const {
    std::vector<Clock::time_point> times;
    std::ifstream in(present_log_);
    for (long long ns = 0; in >> ns;) {
      times.push_back(Clock::time_point(std::chrono::nanoseconds(ns)));
    }
    return times;
  }

  void Quit(Started& s, const std::vector<std::string>& keys) {
    ASSERT_TRUE(display_.TypeKeys(s.window, keys));
    const std::optional<int> status = s.game->Wait(kEndTimeout);
    ASSERT_TRUE(status) << "the game did not end" << Log();
    EXPECT_EQ(*status, 0) << Log();
  }

  std::string Log() const { return "\ngame output:\n" + ReadFileBytes(output_path_); }

  TempDir dir_;
  VirtualDisplay display_;
  std::string present_log_ = dir_.File("presents.txt");
  std::string output_path_;
};

TEST_F(WindowWaits, TheLoadingDisplayIsShownAsItIsDrawn) {
  // With the sound on the loader lays each card in a 7 ms tone, 106 of them.
  // At the display's rate that is some 45 frames; a build that showed only
  // the first and the last picture of it showed 2. The bound leaves room
  // for a machine busy with other work (11 were seen at a load average of
  // 150 on 15 cores, when a present took longer than most of the waits).
  constexpr size_t kFewestFrames = 8;
  Started s = Start();
  ASSERT_TRUE(s.game);
  std::vector<Clock::time_point> shown = Presents();
  std::erase_if(shown, [&](Clock::time_point t) { return t > s.title_seen; });
  std::cout << shown.size() << " frames shown from the start to the title screen\n";
  ASSERT_GE(shown.size(), kFewestFrames) << "frames shown from the start to the title screen";
  // Spread over the whole loading, not bunched: no stretch without a new
  // picture takes a third of it.
  Clock::duration longest{};
  for (size_t i = 1; i < shown.size(); ++i) longest = std::max(longest, shown[i] - shown[i - 1]);
  EXPECT_LT(longest, (shown.back() - shown.front()) / 3)
      << "the longest time without a new picture, of "
      << std::chrono::duration<double, std::milli>(shown.back() - shown.front()).count()
      << " ms from the first to the title";
  Quit(s, {"q"});
}

// What the game uses of a processor while it waits at a screen for the
// player, over a few seconds, with the desktop pointer over the window.
double IdleShare(const ChildProcess& game) {
  constexpr auto kMeasured = milliseconds(5000);
  const std::optional<double> before = game.ThreadCpuSeconds();
  const Clock::time_point start = Clock::now();
  std::this_thread::sleep_for(kMeasured);
  const std::optional<double> after = game.ThreadCpuSeconds();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return before && after ? (*after - *before) / seconds : 1.0;
}

TEST_F(WindowWaits, WaitingForThePlayerCostsNoProcessorTime) {
  // Silent audio buffers every 5 ms and a 30 ms input poll came to about
  // 0.9 % of a core at the bet prompt; waiting on events and deadlines
  // alone, with the audio device at rest, it is about nothing. The bound
  // leaves room for a sanitizer build on a busy machine.
  constexpr double kMostShare = 0.002;
  // The speaker rests half a second after the last tone.
  constexpr auto kSettle = milliseconds(1500);
  Started s = Start();
  ASSERT_TRUE(s.game);
  ASSERT_TRUE(display_.XdoTool({"mousemove", "--window", s.window, "320", "300"}, kEndTimeout));
  std::this_thread::sleep_for(kSettle);
  const double title = IdleShare(*s.game);
  std::cout << "at the title screen: " << 100 * title << " % of a core\n";
  EXPECT_LT(title, kMostShare) << "at the title screen";
  ASSERT_TRUE(display_.TypeKeys(s.window, {"b"}));  // the table, five backs with their clicks
  std::this_thread::sleep_for(kSettle);
  ASSERT_TRUE(display_.XdoTool({"mousemove", "--window", s.window, "330", "310"}, kEndTimeout));
  std::this_thread::sleep_for(kSettle);
  const double bet = IdleShare(*s.game);
  std::cout << "at the bet prompt: " << 100 * bet << " % of a core\n";
  EXPECT_LT(bet, kMostShare) << "at the bet prompt";
  Quit(s, {"q"});
}

}  // namespace
}  // namespace dealwise::test
