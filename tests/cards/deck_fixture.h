// The card image file the build made, read once, and its records turned back
// into pictures through the kernel's PutImage, as the game paints them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/graph/graph.h"
#include "support/temp_dir.h"

namespace dealwise::test {

inline constexpr int kRecords = 53;
inline constexpr int kRecordSize = 3570;
inline constexpr int kSide = 81;

inline const std::string& DeckBytes() {
  static const std::string bytes = ReadFileBytes(DECK_FILE);
  return bytes;
}

// Record k of the file; the file must be whole (DeckFileTest checks that).
inline const char* Record(int k) { return DeckBytes().data() + k * kRecordSize; }

struct Picture {
  std::array<std::array<uint8_t, kSide>, kSide> px{};  // [y][x]
  uint8_t at(int x, int y) const { return px[y][x]; }
};

inline Picture Decode(int k) {
  platform::ResetGraphicsKernel();
  PutImage(0, 0, Record(k), CopyPut);
  Picture p;
  for (int16_t y = 0; y < kSide; ++y) {
    for (int16_t x = 0; x < kSide; ++x) p.px[y][x] = static_cast<uint8_t>(GetPixel(x, y));
  }
  return p;
}

class DeckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(DeckBytes().size(), static_cast<size_t>(kRecords * kRecordSize))
        << "the deck at " << DECK_FILE << " is missing or not whole";
  }
};

}  // namespace dealwise::test
