/*
 * Lays the card records out on one sheet and saves it as a PNG. Each record is put on the kernel's
 * surface and read back pixel by pixel, so whatever was at the card's place there is lost.
 */
#include "deck_sheet.h"

#include "card_geometry.h"
#include "platform/graph/graph.h"
#include "platform/graph/screen_png.h"

namespace dealwise::deck {

namespace {

constexpr int kColumns = 13, kRows = 5;
constexpr int kGap = 6;
constexpr int kPitch = kCardSize + kGap;
// The extra gap closes the right edge, as each pitch holds only the gap on one side of its card.
constexpr int kSheetWidth = kColumns * kPitch + kGap;
constexpr int kSheetHeight = kRows * kPitch + kGap;
constexpr uint8_t kTableColour = 9;

// Where record k goes: the back in the middle of the top row, each suit a row.
void PlaceOf(int k, int& column, int& row) {
  if (k == 0) {
    column = kColumns / 2;
    row = 0;
  } else {
    // Codes start at 1 here: 13 gives column 12 of row 1, 14 gives column 0 of row 2, and 52 ends
    // row 4.
    column = (k - 1) % kColumns;
    row = 1 + (k - 1) / kColumns;
  }
}

}  // namespace

bool WriteDeckSheet(const std::string& path, const std::vector<CardRecord>& records,
                    std::string* error) {
  std::vector<uint8_t> sheet(static_cast<size_t>(kSheetWidth) * kSheetHeight, kTableColour);
  for (int k = 0; k < static_cast<int>(records.size()); ++k) {
    PutImage(ScreenX(0), ScreenY(0), records[k].data(), CopyPut);
    int column = 0, row = 0;
    PlaceOf(k, column, row);
    const int left = kGap + column * kPitch, top = kGap + row * kPitch;
    for (int y = 0; y < kCardSize; ++y) {
      for (int x = 0; x < kCardSize; ++x) {
        sheet[static_cast<size_t>(top + y) * kSheetWidth + left + x] =
            static_cast<uint8_t>(GetPixel(ScreenX(x), ScreenY(y)));
      }
    }
  }
  return platform::WriteIndexedPng(path, kSheetWidth, kSheetHeight, sheet, error);
}

}  // namespace dealwise::deck
