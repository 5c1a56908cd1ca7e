// Looking at the screen a game run left: cards compared with the deck's own
// pictures, texts compared with the font drawn by the graphics kernel here.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game_run.h"
#include "platform/graph/graph.h"
#include "support/screen_probe.h"

namespace dealwise::test {

inline constexpr int kCardSize = 81;
inline constexpr int kDeckRecordBytes = 3570;

// The picture of one card code as palette indices, row by row, read from the
// deck the game loads and put on the kernel's surface here.
inline std::vector<int> DeckPicture(int code) {
  std::ifstream deck(DEALWISE_DECK, std::ios::binary);
  std::vector<char> record(kDeckRecordBytes);
  deck.seekg(static_cast<std::streamoff>(code) * kDeckRecordBytes);
  deck.read(record.data(), kDeckRecordBytes);
  EXPECT_TRUE(deck.good()) << "cannot read card " << code << " from the deck";
  platform::ResetGraphicsKernel();
  PutImage(0, 0, record.data(), CopyPut);
  std::vector<int> picture;
  for (int16_t y = 0; y < kCardSize; ++y)
    for (int16_t x = 0; x < kCardSize; ++x) picture.push_back(GetPixel(x, y));
  return picture;
}

// Whether columns first..last of card `code` are on the screen at (x, y).
inline testing::AssertionResult ShowsCard(const Snapshot& shot, int x, int y, int code,
                                          int first = 0, int last = kCardSize - 1) {
  const std::vector<int> picture = DeckPicture(code);
  int wrong = 0;
  for (int r = 0; r < kCardSize; ++r)
    for (int c = first; c <= last; ++c)
      wrong += shot.At(x + c, y + r) != picture[r * kCardSize + c];
  if (wrong == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << wrong << " pixels at (" << x << ", " << y << ") differ from card " << code;
}

// Whether the text stands there in the colour: its own pixels in that colour,
// and no other pixel of that colour inside the box the text takes.
inline testing::AssertionResult ShowsText(const Snapshot& shot, const std::string& text, int x,
                                          int y, int colour, uint16_t horiz = LeftText) {
  platform::ResetGraphicsKernel();
  const PixelSet pixels = TextPixels(text, x, y, horiz);
  if (pixels.empty()) return testing::AssertionFailure() << "\"" << text << "\" draws nothing";
  int x1 = 639, y1 = 349, x2 = 0, y2 = 0;
  for (const auto& [px, py] : pixels) {
    x1 = std::min(x1, px), y1 = std::min(y1, py), x2 = std::max(x2, px), y2 = std::max(y2, py);
  }
  int missing = 0, extra = 0;
  for (int py = y1; py <= y2; ++py)
    for (int px = x1; px <= x2; ++px) {
      const bool ink = pixels.count({px, py}) != 0;
      const bool coloured = shot.At(px, py) == colour;
      missing += ink && !coloured;
      extra += !ink && coloured;
    }
  if (missing == 0 && extra == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "\"" << text << "\" at (" << x << ", " << y << ") in colour " << colour << ": "
         << missing << " pixels missing, " << extra << " too many";
}

// How many pixels of the rectangle (corners included) have the colour.
inline int CountIn(const Snapshot& shot, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += shot.At(x, y) == colour;
  return n;
}

}  // namespace dealwise::test
