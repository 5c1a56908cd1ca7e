// Running the real dealwise program headless in its own process, in a fresh
// folder that holds the card deck, and reading back what it leaves: the exit
// status, the game state, the trace and the screen.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/game_process.h"
#include "support/read_png.h"
#include "support/temp_dir.h"

namespace dealwise::test {

// One speaker or delay event of the trace.
struct TraceEvent {
  uint64_t ms = 0;
  std::string what;  // "sound", "nosound" or "delay"
  int value = 0;     // the pitch or the length
};

// An array of the game state as the tests index it: numbered from 1 like the
// game's (item 0 is unused), and a look past its end (a run that was killed
// before it wrote its state) fails the test cleanly and reads 0.
struct StateArray : std::vector<int> {
  using std::vector<int>::vector;
  int operator[](size_t i) const {
    if (i < size()) return std::vector<int>::operator[](i);
    ADD_FAILURE() << "item " << i << " of a state array of " << size() << " items";
    return 0;
  }
};

// The screen as palette indices, found back from the picture's colours.
struct Snapshot {
  std::vector<int> index;  // 640 x 350, -1 where a colour is not of the palette
  int At(int x, int y) const { return index[static_cast<size_t>(y * 640 + x)]; }
};

struct GameResult {
  int status = -1;
  std::string stderr_text;
  std::string stdout_text;
  std::map<std::string, std::string> state;
  std::vector<TraceEvent> trace;
  std::optional<Snapshot> screen;

  // A state value; the test fails when the program did not report it.
  std::string Get(const std::string& name) const {
    const auto it = state.find(name);
    if (it != state.end()) return it->second;
    ADD_FAILURE() << "no " << name << " in the state file";
    return "";
  }
  // A whole number of the state; the test fails (and reads 0) when it is
  // missing or not a number.
  int Int(const std::string& name) const { return Number(name, Get(name)); }
  // A comma-separated array such as DealOrder, numbered from 1 like the game's.
  // When the state is missing (the test has failed already) the array is
  // zeros, as long as any the game writes, so that what indexes it reads
  // nothing past its end.
  StateArray Array(const std::string& name) const {
    constexpr size_t kLongestArray = 16;
    if (!state.contains(name)) {
      ADD_FAILURE() << "no " << name << " in the state file";
      return StateArray(kLongestArray, 0);
    }
    StateArray items{0};
    std::stringstream in(Get(name));
    for (std::string item; std::getline(in, item, ',');) items.push_back(Number(name, item));
    return items;
  }
  static int Number(const std::string& name, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    ADD_FAILURE() << name << " holds " << text << ", not a whole number";
    return 0;
  }
  // How often the trace holds this event.
  int Count(const std::string& what, int value) const {
    int n = 0;
    for (const TraceEvent& e : trace) n += e.what == what && e.value == value;
    return n;
  }
};

struct GameSetup {
  std::vector<std::string> letters = {};  // the command line
  bool mouse = false;
  bool with_deck = true;
  std::string keep_screen = {};  // a path to keep the screen picture at
  // A run still going after this has hung: it is killed and the test fails.
  std::chrono::milliseconds time_limit = kGameRunLimit;
};

inline std::vector<TraceEvent> ParseTrace(const std::string& text) {
  std::vector<TraceEvent> events;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::stringstream fields(line);
    TraceEvent e;
    fields >> e.ms >> e.what;
    fields >> e.value;
    events.push_back(e);
  }
  return events;
}

inline Snapshot ToSnapshot(const RgbPicture& picture) {
  static constexpr uint8_t kPalette[16][3] = {
      {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF}};
  Snapshot shot;
  shot.index.assign(static_cast<size_t>(picture.width * picture.height), -1);
  for (size_t i = 0; i < shot.index.size(); ++i) {
    const uint8_t* rgb = &picture.rgb[i * 3];
    for (int c = 0; c < 16; ++c) {
      if (rgb[0] == kPalette[c][0] && rgb[1] == kPalette[c][1] && rgb[2] == kPalette[c][2]) {
        shot.index[i] = c;
        break;
      }
    }
  }
  return shot;
}

// Starts the program with the script, waits for it and collects its files.
inline GameResult RunGame(const std::string& script, const GameSetup& setup = {}) {
  TempDir dir;
  if (setup.with_deck) std::filesystem::create_symlink(DEALWISE_DECK, dir.File("cardimg.dat"));
  WriteFileBytes(dir.File("script.txt"), script);

  const LaunchSpec launch = GameLaunch(
      dir, DEALWISE_PROGRAM, setup.letters,
      {"DEALWISE_VIDEO=headless", "DEALWISE_INPUT=" + dir.File("script.txt"),
       "DEALWISE_STATE=" + dir.File("state.txt"), "DEALWISE_TRACE=" + dir.File("trace.txt"),
       "DEALWISE_SNAPSHOT=" + dir.File("shot.png"),
       std::string("DEALWISE_MOUSE=") + (setup.mouse ? "1" : "0")});

  GameResult result;
  Finished end;
  try {
    end = RunToEnd(launch, setup.time_limit);
  } catch (const std::runtime_error& e) {
    ADD_FAILURE() << e.what();
    return result;
  }
  result.stderr_text = ReadFileBytes(dir.File("stderr.txt"));
  result.stdout_text = ReadFileBytes(dir.File("stdout.txt"));
  EXPECT_FALSE(end.timed_out) << "the program still ran after " << setup.time_limit.count()
                              << " ms and was killed: " << result.stderr_text;
  EXPECT_TRUE(end.exited) << "the program did not exit normally: " << result.stderr_text;
  result.status = end.exited ? end.code : -1;

  result.state = ReadStateFile(dir.File("state.txt"));
  result.trace = ParseTrace(ReadFileBytes(dir.File("trace.txt")));
  if (const auto picture = ReadPng(dir.File("shot.png"))) result.screen = ToSnapshot(*picture);
  if (!setup.keep_screen.empty() && std::filesystem::exists(dir.File("shot.png"))) {
    std::filesystem::copy_file(dir.File("shot.png"), setup.keep_screen,
                               std::filesystem::copy_options::overwrite_existing);
  }
  return result;
}

// After every normal end the game has given back all it took from the heap,
// by its own way out and not by the cut-off release.
inline void ExpectCleanEnd(const GameResult& run) {
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_EQ(run.Int("HeapBlocksInUse"), 0);
  EXPECT_EQ(run.Int("CutOffReleases"), 0);
  EXPECT_EQ(run.Int("PointerSaveHeld"), 0);
  EXPECT_EQ(run.Int("LastCardImage"), 0);
  EXPECT_EQ(run.Int("WindowCount"), 0);
}

}  // namespace dealwise::test
