// Times the game in its real window on a private X server (Xvfb): start to
// title screen, processor use while it waits at the bet prompt, peak memory,
// how exact Delay(75) is, and how long a five-card deal with sound takes.
// Run by hand from a Release build; it prints its figures.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "title_watch.h"
#include "virtual_display.h"
#include "window_timings.h"

namespace {

using Clock = std::chrono::steady_clock;
using dealwise::test::ChildProcess;
using dealwise::test::LaunchSpec;
using dealwise::test::VirtualDisplay;
using std::chrono::milliseconds;

constexpr int kStartRuns = 7;
constexpr double kIdleSeconds = 10.0;
constexpr int kDelays = 200;
constexpr int kDeals = 10;
// What the deal of five cards takes by its own numbers: 50 ms of click and
// 75 ms of pause for each card.
constexpr double kDealTargetMs = 5 * (50 + 75);
constexpr auto kGiveUp = milliseconds(30000);

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The value below which the given share of the values lie (nearest rank).
double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto rank =
      static_cast<size_t>(std::max(0.0, share * static_cast<double>(values.size()) - 1e-9));
  return values[std::min(rank, values.size() - 1)];
}

void PrintSpread(const char* what, const std::vector<double>& values, const char* unit) {
  if (values.empty()) {
    std::printf("  %-34s no measurements\n", what);
    return;
  }
  std::printf("  %-34s median %8.3f  p95 %8.3f  min %8.3f  max %8.3f %s  (n = %zu)\n", what,
              Percentile(values, 0.5), Percentile(values, 0.95),
              *std::min_element(values.begin(), values.end()),
              *std::max_element(values.begin(), values.end()), unit, values.size());
}

std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
  }
  return "unknown";
}

struct Game {
  std::unique_ptr<ChildProcess> process;
  std::string window;    // xdotool's id of its window
  double window_ms = 0;  // from start until the window was on the screen
  double title_ms = 0;   // from start until the title screen showed
};

// Starts the game and waits for its title screen, timing both steps.
// Sound off: the game with no letters.
Game StartGame(const VirtualDisplay& display, const std::string& program,
               const std::string& log_path, const std::vector<std::string>& env = {}) {
  dealwise::test::TitleWatch watch(display.name());
  LaunchSpec launch;
  launch.argv = {program};
  launch.env = {display.DisplayVariable(), "DEALWISE_VIDEO=window", "SDL_AUDIODRIVER=disk",
                "SDL_DISKAUDIOFILE=/dev/null"};
  launch.env.insert(launch.env.end(), env.begin(), env.end());
  launch.cwd = std::filesystem::path(program).parent_path().string();
  launch.output_path = log_path;
  Game game;
  const Clock::time_point start = Clock::now();
  game.process = std::make_unique<ChildProcess>(launch);
  const std::optional<dealwise::test::TitleTimes> times =
      dealwise::test::WaitForTitleScreen(watch, *game.process, start, kGiveUp);
  if (!times) throw std::runtime_error("the game showed no title screen; see " + log_path);
  game.window_ms = times->window_ms;
  game.title_ms = times->title_ms;
  const std::optional<std::string> id = display.WaitForWindow("Dealwise", milliseconds(10000));
  if (!id) throw std::runtime_error("xdotool cannot find the game's window");
  game.window = *id;
  return game;
}

void Type(const VirtualDisplay& display, const Game& game, const std::string& key) {
  if (!display.TypeKeys(game.window, {key})) throw std::runtime_error("cannot type " + key);
}

int Finish(Game& game) {
  const std::optional<int> status = game.process->Wait(milliseconds(10000));
  return status ? *status : game.process->Stop();
}

void MeasureStart(const VirtualDisplay& display, const std::string& program,
                  const std::string& log) {
  std::vector<double> window_ms;
  std::vector<double> title_ms;
  for (int run = 0; run < kStartRuns; ++run) {
    Game game = StartGame(display, program, log);
    window_ms.push_back(game.window_ms);
    title_ms.push_back(game.title_ms);
    Type(display, game, "q");
    Finish(game);
  }
  std::printf("Start, sound off (dealwise with no letters), %d runs:\n", kStartRuns);
  PrintSpread("start to window on screen", window_ms, "ms");
  PrintSpread("start to title screen shown", title_ms, "ms");
  std::printf("  goal: title under 300 ms\n");
}

struct IdleVariant {
  const char* what;
  std::vector<std::string> env;
};

// Waits at the bet prompt for a while, measuring, then plays one round and
// quits, so that the peak memory covers the whole game.
void MeasureIdle(const VirtualDisplay& display, const std::string& program, const std::string& log,
                 const IdleVariant& variant) {
  Game game = StartGame(display, program, log, variant.env);
  Type(display, game, "b");
  // The table and the five card backs (75 ms each) are well done by then.
  std::this_thread::sleep_for(milliseconds(3000));
  // The desktop pointer over the window, as a player's mouse would be.
  display.XdoTool({"mousemove", "--window", game.window, "320", "300"}, milliseconds(5000));
  std::this_thread::sleep_for(milliseconds(500));
  const std::optional<double> game_before = game.process->CpuSeconds();
  const std::optional<double> server_before = display.ServerCpuSeconds();
  const Clock::time_point start = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(kIdleSeconds));
  const std::optional<double> game_after = game.process->CpuSeconds();
  const std::optional<double> server_after = display.ServerCpuSeconds();
  const double seconds = MsSince(start) / 1000.0;
  Type(display, game, "1");
  std::this_thread::sleep_for(milliseconds(1500));
  Type(display, game, "Return");
  std::this_thread::sleep_for(milliseconds(2500));
  Type(display, game, "q");
  const int status = Finish(game);
  auto percent = [&](const std::optional<double>& before, const std::optional<double>& after) {
    return before && after ? 100.0 * (*after - *before) / seconds : -1.0;
  };
  std::printf("  %-44s %6.2f %%   %6.2f %%   %7.1f MiB   %d\n", variant.what,
              percent(game_before, game_after), percent(server_before, server_after),
              static_cast<double>(game.process->Usage().ru_maxrss) / 1024.0, status);
}

void MeasureIdleAndMemory(const VirtualDisplay& display, const std::string& program,
                          const std::string& log) {
  const IdleVariant variants[] = {
      {"mouse present, audio device open", {}},
      {"mouse present, no audio device", {"SDL_AUDIODRIVER=none"}},
      {"keyboard only, audio device open", {"DEALWISE_MOUSE=0"}},
      {"mouse present, audio open, software renderer",
       {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"}},
  };
  std::printf("At the bet prompt, %.0f s idle (CPU of one core), then a round and Q:\n",
              kIdleSeconds);
  std::printf("  %-44s %8s   %8s   %11s   %s\n", "", "game", "Xvfb", "peak RSS", "exit");
  for (const IdleVariant& variant : variants) MeasureIdle(display, program, log, variant);
  std::printf("  goal: game under 1 %% with a mouse present\n");
}

void MeasureInProcess(const VirtualDisplay& display, const std::string& program) {
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  const dealwise::bench::WindowTimings t = dealwise::bench::MeasureInWindow(
      kDelays, kDeals, std::filesystem::path(program).parent_path().string());
  std::printf("In a window session of this program (exit status %d):\n", t.exit_code);
  PrintSpread("Delay(75) overshoot", t.delay_error_ms, "ms");
  std::printf("  goal: median under 1 ms\n");
  PrintSpread("DealHand, five cards, sound on", t.deal_ms, "ms");
  std::printf("  by the numbers: %.0f ms (5 x (50 ms click + 75 ms pause))\n", kDealTargetMs);
  std::fflush(stdout);
}

}  // namespace

int main() {
  try {
    const std::string program = DEALWISE_GAME;
    std::printf("window_bench: %s\n", program.c_str());
    std::printf("machine: %ld cores, %s\n", sysconf(_SC_NPROCESSORS_ONLN), CpuModel().c_str());
    VirtualDisplay display;
    std::printf("display: Xvfb %s, 1024x768x24; audio: SDL disk driver to /dev/null\n\n",
                display.name().c_str());
    const std::string log =
        (std::filesystem::temp_directory_path() / "dealwise-window-bench.log").string();
    MeasureStart(display, program, log);
    MeasureIdleAndMemory(display, program, log);
    std::fflush(stdout);
    MeasureInProcess(display, program);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window_bench: %s\n", e.what());
    return 1;
  }
}
