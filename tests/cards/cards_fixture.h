// Runs the card loader and the card painting headless, in a directory of the
// test's own, over a deck of test pictures that tell their card code back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_images.h"
#include "cards/card_loader.h"
#include "platform/graph/graph.h"
#include "platform/heap_budget.h"
#include "platform/runtime.h"
#include "rules/game_state.h"
#include "support/temp_dir.h"
#include "support/toolkit_fixture.h"

namespace dealwise::test {

inline constexpr int kCodes = 53;
inline constexpr int kSide = 81;
inline constexpr int32_t kNeed = 224910;  // (52 + 11) card pictures of 3570 bytes

// The heights of the arc of the loading display, steps 0 to 52.
inline constexpr std::array<int, kCodes> kArcHeights = {
    217, 205, 193, 182, 171, 161, 151, 142, 133, 125, 117, 110, 103, 97,  91,  86,  81, 77,
    73,  70,  67,  65,  63,  62,  61,  61,  61,  62,  63,  65,  67,  70,  73,  77,  81, 86,
    91,  97,  103, 110, 117, 125, 133, 142, 151, 161, 171, 182, 193, 205, 217, 230, 243};

// The back is all LightMagenta; the faces use only colours that the loading
// display itself never draws, each pixel picked by a hash of code and place,
// so that any two pictures, and any two strips of them, differ.
inline constexpr uint16_t kBackColour = LightMagenta;
inline uint16_t TestColour(int code, int x, int y) {
  if (code == 0) return kBackColour;
  static constexpr std::array<uint16_t, 10> kFaceColours = {
      Blue, Green, Cyan, Magenta, Brown, LightGray, DarkGray, LightGreen, LightCyan, LightRed};
  uint32_t h = static_cast<uint32_t>(code) * 2654435761u ^ static_cast<uint32_t>(x) * 40503u ^
               static_cast<uint32_t>(y) * 9973u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return kFaceColours[h % kFaceColours.size()];
}

// Record code of the test deck, made by the kernel's own GetImage on a
// scratch kernel that is reset again afterwards: call it outside a session.
inline std::string TestRecord(int code) {
  platform::ResetGraphicsKernel();
  for (int16_t y = 0; y < kSide; ++y)
    for (int16_t x = 0; x < kSide; ++x) PutPixel(x, y, TestColour(code, x, y));
  std::string record(kCardImageBytes, '\0');
  GetImage(0, 0, kSide - 1, kSide - 1, record.data());
  platform::ResetGraphicsKernel();
  return record;
}

inline const std::string& TestDeck() {
  static const std::string deck = [] {
    std::string bytes;
    for (int code = 0; code < kCodes; ++code) bytes += TestRecord(code);
    return bytes;
  }();
  return deck;
}

// Record k of a deck file.
inline std::string RecordOf(const std::string& deck, int k) {
  return deck.substr(static_cast<std::size_t>(k) * kCardImageBytes, kCardImageBytes);
}

// The screen a run left behind.
inline uint8_t At(const ScreenPixels& screen, int x, int y) {
  return screen[static_cast<std::size_t>(y * platform::kScreenWidth + x)];
}

// What one run of the loader left: how it ended, the screen, what sounded,
// what stayed on the heap.
struct LoadRun {
  int exit_code = -1;
  std::optional<int> halt_code;  // set when the run ended through Halt
  ScreenPixels screen{};
  std::vector<TraceStep> steps;
  uint64_t elapsed_ms = 0;
  std::size_t blocks_in_use = 0;
  uint32_t bytes_in_use = 0;
};

struct LoadSetup {
  std::string script = "x";  // the key that answers a failure message
  uint32_t heap_bytes = 450000;
  bool sound_on = false;
};

class CardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCardState();
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override {
    std::filesystem::current_path(home_);
    ResetCardState();
  }

  // A session ends with its heap, so the table must not keep its pointers.
  static void ResetCardState() {
    CardImages.fill(nullptr);
    LastCardImage = 0;
    SoundOn = false;
    DealPause = false;
    DealDelay = 0;
  }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    WriteFileBytes(dir_.File(name), bytes);
  }

  // Graphics on as start-up leaves it, then the loader (and after, if it
  // returns). The trace and the clock count from the loader's start.
  LoadRun RunLoad(const LoadSetup& setup = {}, const std::function<void()>& after = {},
                  platform::Options options = HeadlessOptions()) {
    options.input_text = setup.script;
    options.heap_bytes = setup.heap_bytes;
    LoadRun run;
    uint64_t start_ms = 0;
    run.exit_code = RunHeadless(options, [&] {
      StartGraphics();
      SetTextJustify(LeftText, CenterText);
      SoundOn = setup.sound_on;
      platform::ClearTrace();
      start_ms = ElapsedMs();
      try {
        LoadCardImages(52);
        run.elapsed_ms = ElapsedMs() - start_ms;
        if (after) after();
      } catch (const ProgramExit& exit) {
        run.halt_code = exit.code;
        run.elapsed_ms = ElapsedMs() - start_ms;
        throw;
      }
    });
    run.screen = CopyScreen();
    run.steps = TraceSteps();
    run.blocks_in_use = platform::HeapBlocksInUse();
    run.bytes_in_use = platform::HeapBytesInUse();
    return run;
  }

  TempDir dir_;

 private:
  std::filesystem::path home_;
};

// The tones of one pass of the loading display: one per step, at 15 times
// the step's height, 7 ms each.
inline std::vector<TraceStep> PassTones(int steps) {
  std::vector<TraceStep> tones;
  for (int k = 0; k < steps; ++k) {
    tones.emplace_back("sound", kArcHeights[k] * 15);
    tones.emplace_back("delay", 7);
    tones.emplace_back("nosound", 0);
  }
  return tones;
}

}  // namespace dealwise::test
