// Times the game in its real window on private X servers (Xvfb), this build
// and, given a reference build of another commit (bench/build-reference),
// that one side by side in the same run: start to title screen, the frames
// the window shows while the cards load, processor use while the game waits
// at each of its waiting screens, how exact Delay(75) is and how long a
// five-card deal with sound takes. Run by hand from a Release build; it
// prints its figures.
//
//   window_bench [REFERENCE_BUILD]
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/title_watch.h"
#include "support/virtual_display.h"

namespace {

using Clock = std::chrono::steady_clock;
using dealwise::test::ChildProcess;
using dealwise::test::LaunchSpec;
using dealwise::test::VirtualDisplay;
using std::chrono::milliseconds;

// The heading in StartToTitle spells out this 7 as text, so the two must change together;
// kLoadRuns and the 5 in FramesWhileLoading, and kIdleSeconds and the 30 s in IdleScreens, are
// tied the same way.
constexpr int kStartRuns = 7;
constexpr int kLoadRuns = 5;
constexpr double kIdleSeconds = 30.0;
// Long enough for every animation and tone of a screen to end, and for the
// audio device to come to rest after the last tone.
constexpr auto kSettle = milliseconds(2000);
// What the deal of five cards takes by its own numbers: 50 ms of click and
// 75 ms of pause for each card.
constexpr double kDealTargetMs = 5 * (50 + 75);
// Limit on the wait for a title screen, after which StartGame throws and the whole benchmark ends.
constexpr auto kGiveUp = milliseconds(30000);

struct Build {
  std::string name;
  std::string game;   // the dealwise program, beside its cardimg.dat
  std::string probe;  // its window_probe
};

using Figures = std::vector<double>;

// Takes a copy, as sorting would disturb the caller's order. With an even count it gives the upper
// of the two middle values: of 200, index 100. No values give -1, the mark for a missing figure.
double Median(Figures values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The value below which the given share of the values lie (nearest rank).
double Percentile(Figures values, double share) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  // The tiny subtraction turns an exact product into the index one below it: 0.95 of 200 is 190,
  // which truncates to index 189, the 190th value. The two limits keep the index inside the list
  // for shares near 0 or above 1.
  const auto rank =
      static_cast<size_t>(std::max(0.0, share * static_cast<double>(values.size()) - 1e-9));
  return values[std::min(rank, values.size() - 1)];
}

double Max(const Figures& values) {
  return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

// One line of the side-by-side table: the figure of each build and, with
// two, this build's figure as a multiple of the reference's.
void Row(const char* what, const std::vector<double>& by_build, const char* unit,
         int decimals = 2) {
  std::printf("  %-46s", what);
  for (const double v : by_build) std::printf(" %10.*f %-3s", decimals, v, unit);
  if (by_build.size() == 2) {
    // A reference figure of 0 or -1 gives no meaningful ratio, so a dash stands there. Otherwise
    // the ratio is this build over the reference: 30 against 20 prints x 1.5.
    if (by_build[0] > 0) {
      std::printf("  x %.3g", by_build[1] / by_build[0]);
    } else {
      std::printf("  x -");
    }
  }
  std::printf("\n");
  std::fflush(stdout);
}

// The 14 columns of a name match a figure in Row: 10 for the number, a space and 3 for the unit.
void Header(const char* title, const std::vector<Build>& builds) {
  std::printf("\n%s\n  %-46s", title, "");
  for (const Build& b : builds) std::printf(" %14s", b.name.c_str());
  if (builds.size() == 2) std::printf("  %s", "ratio");
  std::printf("\n");
}

std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  for (std::string line; std::getline(in, line);) {
    // The value starts after the colon and one space, hence the 2.
    if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
  }
  return "unknown";
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one;
  in >> one;
  return one;
}

std::string LogPath(const std::string& what) {
  return (std::filesystem::temp_directory_path() / ("dealwise-window-bench-" + what + ".log"))
      .string();
}

struct Game {
  std::unique_ptr<ChildProcess> process;
  Clock::time_point launched;
  std::string window;  // xdotool's id of its window
  // Stays 0 when the start did not wait for a title.
  double title_ms = 0;
};

struct Launch {
  std::vector<std::string> args;  // the game's letters
  std::vector<std::string> env;
  std::string cwd;  // empty: beside the program, where its deck is
  bool to_title = true;
};

// Starts the game and, unless told otherwise, waits for its title screen.
Game StartGame(const VirtualDisplay& display, const Build& build, const Launch& how) {
  // Made before the launch time is taken, so that its own set-up is not counted in the start.
  dealwise::test::TitleWatch watch(display.name());
  LaunchSpec launch;
  launch.argv = {build.game};
  launch.argv.insert(launch.argv.end(), how.args.begin(), how.args.end());
  // The disk driver writes the samples to a file, here /dev/null, so the game runs its sound code
  // without a sound device.
  launch.env = {display.DisplayVariable(), "DEALWISE_VIDEO=window", "SDL_AUDIODRIVER=disk",
                "SDL_DISKAUDIOFILE=/dev/null"};
  launch.env.insert(launch.env.end(), how.env.begin(), how.env.end());
  launch.cwd = how.cwd.empty() ? std::filesystem::path(build.game).parent_path().string() : how.cwd;
  launch.output_path = LogPath(build.name);
  Game game;
  game.launched = Clock::now();
  game.process = std::make_unique<ChildProcess>(launch);
  if (how.to_title) {
    const auto times =
        dealwise::test::WaitForTitleScreen(watch, *game.process, game.launched, kGiveUp);
    if (!times) throw std::runtime_error("no title screen; see " + launch.output_path);
    game.title_ms = times->title_ms;
  }
  // Also done without a title screen: the id is what Type and the pointer move need, and finding
  // it is then the only sign that the game is up.
  const std::optional<std::string> id = display.WaitForWindow("Dealwise", milliseconds(10000));
  if (!id) throw std::runtime_error("xdotool cannot find the game's window");
  game.window = *id;
  return game;
}

void Type(const VirtualDisplay& display, const Game& game, const std::string& key) {
  if (!display.TypeKeys(game.window, {key})) throw std::runtime_error("cannot type " + key);
}

// Runs the builds in turn within each run, rather than all of one and then the other, so that a
// drift in the machine's load falls on both. Each game is typed away and waited for, up to ten
// seconds, before the next starts on the same display.
void StartToTitle(const VirtualDisplay& display, const std::vector<Build>& builds) {
  std::vector<Figures> title_ms(builds.size());
  for (int run = 0; run < kStartRuns; ++run) {
    for (size_t b = 0; b < builds.size(); ++b) {
      Game game = StartGame(display, builds[b], {});
      title_ms[b].push_back(game.title_ms);
      Type(display, game, "q");
      game.process->Wait(milliseconds(10000));
    }
  }
  Header("Start to title screen, sound off, median of 7 runs each:", builds);
  std::vector<double> row;
  for (const Figures& f : title_ms) row.push_back(Median(f));
  Row("start to title screen shown", row, "ms", 1);
}

// The moments of the presents a run noted, in the steady clock's time.
std::vector<Clock::time_point> ReadPresents(const std::string& path) {
  std::vector<Clock::time_point> times;
  std::ifstream in(path);
  // The steady clock on Linux counts from one origin for all processes, so these moments compare
  // directly with game.launched. Reading stops at the first entry that is not a number, and a
  // missing log gives an empty list.
  for (long long ns = 0; in >> ns;)
    times.push_back(Clock::time_point(std::chrono::nanoseconds(ns)));
  return times;
}

struct Renderer {
  const char* what;
  std::vector<std::string> env;
};

// Loads a library into the game through LD_PRELOAD; the log it is given holds the time of each
// present, and the frames up to the title screen are counted from it.
void FramesWhileLoading(const VirtualDisplay& display, const std::vector<Build>& builds,
                        const std::string& present_library, const Renderer& renderer) {
  std::vector<Figures> frames(builds.size());
  std::vector<Figures> longest_ms(builds.size());
  const std::string log = LogPath("presents");
  for (int run = 0; run < kLoadRuns; ++run) {
    for (size_t b = 0; b < builds.size(); ++b) {
      // Otherwise the presents of the run before could be counted again.
      std::filesystem::remove(log);
      Launch how;
      how.args = {"s"};
      how.env = {"DEALWISE_PRESENT_LOG=" + log, "LD_PRELOAD=" + present_library};
      how.env.insert(how.env.end(), renderer.env.begin(), renderer.env.end());
      Game game = StartGame(display, builds[b], how);
      // title_ms is a fractional number of milliseconds, so it is cast to the clock's own ticks
      // before it is added.
      const Clock::time_point title =
          game.launched + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double, std::milli>(game.title_ms));
      std::vector<Clock::time_point> shown = ReadPresents(log);
      // The game is still running and may have presented more since its title came up; those
      // frames do not belong to the loading.
      std::erase_if(shown, [&](Clock::time_point t) { return t > title; });
      frames[b].push_back(static_cast<double>(shown.size()));
      double longest = 0;
      // Only gaps between frames count, not the wait from launch to the first: frames at 100, 130
      // and 200 ms give 70. Fewer than two frames give 0.
      for (size_t i = 1; i < shown.size(); ++i) {
        longest = std::max(
            longest, std::chrono::duration<double, std::milli>(shown[i] - shown[i - 1]).count());
      }
      longest_ms[b].push_back(longest);
      Type(display, game, "q");
      game.process->Wait(milliseconds(10000));
    }
  }
  const std::string title = std::string("The loading display, sound on (106 tones of 7 ms), ") +
                            renderer.what + ", 5 runs each:";
  Header(title.c_str(), builds);
  std::vector<double> f;
  std::vector<double> fewest;
  std::vector<double> l;
  for (size_t b = 0; b < builds.size(); ++b) {
    f.push_back(Median(frames[b]));
    fewest.push_back(*std::min_element(frames[b].begin(), frames[b].end()));
    l.push_back(Median(longest_ms[b]));
  }
  Row("frames shown from start to title, median", f, "", 0);
  Row("frames shown from start to title, fewest", fewest, "", 0);
  Row("longest stretch without a new frame, median", l, "ms", 1);
  std::printf("  goal: at least 30 frames during the loading\n");
}

struct Screen {
  const char* what;
  std::vector<std::string> keys;  // typed at the title screen, one every kSettle
  bool no_deck = false;           // the message of a missing card deck
};

// The threads of a running process, from /proc/PID/status; -1 when it cannot be read.
double ThreadsOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Threads:", 0) == 0) return std::stod(line.substr(8));
  }
  return -1;
}

// Processor use of each build at one screen, both waiting at the same time
// on displays of their own, over kIdleSeconds, the desktop pointer over the
// window and the sound on.
void IdleAt(const Screen& screen, const std::vector<Build>& builds,
            const std::vector<std::unique_ptr<VirtualDisplay>>& displays,
            const std::filesystem::path& empty_folder, std::vector<double>& peak_mib,
            std::vector<double>& threads) {
  std::vector<Game> games;
  for (size_t b = 0; b < builds.size(); ++b) {
    Launch how;
    how.args = {"s"};
    if (screen.no_deck) {
      how.cwd = empty_folder.string();
      how.to_title = false;
    }
    games.push_back(StartGame(*displays[b], builds[b], how));
  }
  for (const std::string& key : screen.keys) {
    for (size_t b = 0; b < builds.size(); ++b) Type(*displays[b], games[b], key);
    std::this_thread::sleep_for(kSettle);
  }
  for (size_t b = 0; b < builds.size(); ++b) {
    displays[b]->XdoTool({"mousemove", "--window", games[b].window, "320", "300"},
                         milliseconds(5000));
  }
  std::this_thread::sleep_for(kSettle);
  std::vector<std::optional<double>> before;
  for (const Game& g : games) before.push_back(g.process->CpuSeconds());
  const Clock::time_point start = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(kIdleSeconds));
  std::vector<double> row;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  for (size_t b = 0; b < builds.size(); ++b) {
    const std::optional<double> after = games[b].process->CpuSeconds();
    row.push_back(before[b] && after ? 100.0 * (*after - *before[b]) / seconds : -1.0);
  }
  threads.clear();
  for (const Game& g : games) threads.push_back(ThreadsOf(g.process->pid()));
  peak_mib.clear();
  for (Game& g : games) {
    g.process->Stop();
    peak_mib.push_back(static_cast<double>(g.process->Usage().ru_maxrss) / 1024.0);
  }
  Row(screen.what, row, "%", 3);
}

void IdleScreens(const std::vector<Build>& builds) {
  std::vector<std::unique_ptr<VirtualDisplay>> displays;
  for (size_t b = 0; b < builds.size(); ++b) displays.push_back(std::make_unique<VirtualDisplay>());
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / "dealwise-window-bench-no-deck";
  std::filesystem::create_directories(empty);
  const Screen screens[] = {
      {"title screen", {}},           {"bet prompt", {"b"}},
      {"hold selection", {"b", "1"}}, {"help viewer", {"b", "h"}},
      {"payoff editor", {"b", "p"}},  {"message: card deck not found", {}, true},
  };
  Header(
      "Processor use while waiting, 30 s per screen, sound on, pointer over the window\n"
      "(game user + system time from /proc/PID/stat, both builds at once):",
      builds);
  std::vector<double> peak_mib, threads;
  for (const Screen& screen : screens) {
    IdleAt(screen, builds, displays, empty, peak_mib, threads);
    if (std::string(screen.what) == "bet prompt") {
      Row("  (peak memory, start to bet prompt)", peak_mib, "MiB", 1);
      Row("  (threads at the bet prompt)", threads, "", 0);
    }
  }
  std::printf("  goal: under 0.1 %% at every screen\n");
}

// What a probe printed: each measurement's name with its values.
std::map<std::string, Figures> RunProbe(const VirtualDisplay& display, const Build& build) {
  LaunchSpec launch;
  launch.argv = {build.probe, std::filesystem::path(build.game).parent_path().string()};
  launch.env = {display.DisplayVariable(), "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/dev/null"};
  const std::optional<std::string> out = dealwise::test::RunTool(launch, milliseconds(120000));
  if (!out) throw std::runtime_error("the probe of " + build.name + " failed: " + build.probe);
  std::map<std::string, Figures> values;
  std::istringstream lines(*out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string name;
    fields >> name;
    // A line such as "deal_ms 630.1 628.4" files both numbers under deal_ms. The probe's exit line
    // lands under its own name, which no row asks for.
    for (double v = 0; fields >> v;) values[name].push_back(v);
  }
  return values;
}

void InProcess(const VirtualDisplay& display, const std::vector<Build>& builds) {
  std::vector<std::map<std::string, Figures>> probes;
  for (const Build& b : builds) probes.push_back(RunProbe(display, b));
  Header("In a window session of each build's platform layer (window_probe):", builds);
  // A generic lambda, since the statistics passed in differ in type. p[name] makes an empty list
  // for a name the probe did not print, and the statistic turns that into -1.
  auto row = [&](const char* what, const char* name, auto statistic, const char* unit) {
    std::vector<double> v;
    for (auto& p : probes) v.push_back(statistic(p[name]));
    Row(what, v, unit, 3);
  };
  row("Delay(75) overshoot, median of 200", "delay_overshoot_ms", Median, "ms");
  row(
      "Delay(75) overshoot, p95", "delay_overshoot_ms",
      [](const Figures& f) { return Percentile(f, 0.95); }, "ms");
  row("Delay(75) overshoot, max", "delay_overshoot_ms", Max, "ms");
  row("DealHand, five cards, sound on, median of 10", "deal_ms", Median, "ms");
  std::printf("  goals: overshoot median under 1 ms; the deal %.0f ms by the numbers\n",
              kDealTargetMs);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::vector<Build> builds;
    if (argc == 2) {
      const std::filesystem::path ref = std::filesystem::absolute(argv[1]);
      builds.push_back({"reference", (ref / "game" / "dealwise").string(),
                        (ref / "bench" / "window_probe").string()});
    } else if (argc != 1) {
      std::fprintf(stderr, "usage: window_bench [REFERENCE_BUILD]\n");
      return 2;
    }
    builds.push_back({"this build", DEALWISE_GAME, DEALWISE_PROBE});
    for (const Build& b : builds) {
      std::printf("%-10s %s\n", b.name.c_str(), b.game.c_str());
      for (const std::string& file : {b.game, b.probe}) {
        if (!std::filesystem::exists(file)) throw std::runtime_error("missing " + file);
      }
    }
    std::printf("machine: %ld cores, %s, load average %s at the start\n",
                sysconf(_SC_NPROCESSORS_ONLN), CpuModel().c_str(), LoadAverage().c_str());
    VirtualDisplay display;
    std::printf("display: Xvfb, 1024x768x24; audio: SDL disk driver to /dev/null\n");
    StartToTitle(display, builds);
    for (const Renderer& renderer :
         {Renderer{"the default renderer (software where the display has no GPU)", {}},
          Renderer{"software renderer",
                   {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"}}}) {
      FramesWhileLoading(display, builds, DEALWISE_PRESENT_LOG_LIBRARY, renderer);
    }
    InProcess(display, builds);
    IdleScreens(builds);
    std::printf("\nload average %s at the end\n", LoadAverage().c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window_bench: %s\n", e.what());
    return 1;
  }
}
