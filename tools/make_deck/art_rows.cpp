/*
 * Turns pictures kept as text rows into pixels on the card being drawn. The painters share one
 * walk over the letters, which settles where each one lands for either turn, and differ only in
 * the colour they put there. Other helpers complete symmetric pictures from their left halves and
 * lend rows as views.
 */
#include "art_rows.h"

#include <algorithm>
#include <stdexcept>

#include "platform/graph/graph.h"

namespace dealwise::deck {

namespace {

int ArtWidth(ArtRows rows) {
  size_t width = 0;
  for (std::string_view row : rows) width = std::max(width, row.size());
  return static_cast<int>(width);
}

// Calls paint(x, y, letter) for every letter other than '.', at its place on
// the card for the given turn.
template <typename Paint>
void ForEachLetter(int x, int y, ArtRows rows, Turn turn, Paint paint) {
  // The longest row sets the width, so a shorter one counts as padded with '.' on its right, or on
  // its left once turned.
  const Box box = ArtBox(x, y, rows);
  for (int j = 0; j < box.height; ++j) {
    std::string_view row = rows[j];
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
      if (row[i] == '.') continue;
      // Turned, a box 5 wide at x = 10 sends column 0 to 14 and column 4 to 10.
      const int px = turn == Turn::Upright ? x + i : x + box.width - 1 - i;
      const int py = turn == Turn::Upright ? y + j : y + box.height - 1 - j;
      paint(px, py, row[i]);
    }
  }
}

}  // namespace

Box ArtBox(int x, int y, ArtRows rows) {
  return {x, y, ArtWidth(rows), static_cast<int>(rows.size())};
}

void PaintMask(int x, int y, ArtRows rows, uint16_t colour, Turn turn) {
  ForEachLetter(x, y, rows, turn,
                [colour](int px, int py, char) { PutPixel(ScreenX(px), ScreenY(py), colour); });
}

void PaintArt(int x, int y, ArtRows rows, Turn turn) {
  ForEachLetter(x, y, rows, turn, [](int px, int py, char letter) {
    PutPixel(ScreenX(px), ScreenY(py), ArtColour(letter));
  });
}

void PaintMaskBothWays(int x, int y, ArtRows rows, uint16_t colour) {
  PaintMask(x, y, rows, colour, Turn::Upright);
  const Box turned = TurnedBox(ArtBox(x, y, rows));
  PaintMask(turned.x, turned.y, rows, colour, Turn::UpsideDown);
}

uint16_t ArtColour(char letter) {
  // A letter's position is its palette index: 'k' gives 0, 'w' gives 15.
  static constexpr std::string_view kLetters = "kbgcrmnldBGCRMyw";
  const size_t index = kLetters.find(letter);
  if (index == std::string_view::npos) {
    throw std::invalid_argument(std::string("no colour for art letter '") + letter + "'");
  }
  return static_cast<uint16_t>(index);
}

std::vector<std::string> MirroredRows(ArtRows left_halves) {
  std::vector<std::string> rows;
  rows.reserve(left_halves.size());
  for (std::string_view left : left_halves) {
    std::string row(left);
    // Skipping the last letter keeps the middle column single: "abc" becomes "abcba". An empty row
    // has none to skip.
    if (!left.empty()) row.append(left.rbegin() + 1, left.rend());
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string_view> RowViews(const std::vector<std::string>& rows) {
  // The views point into the strings, so rows must outlive them unchanged.
  return {rows.begin(), rows.end()};
}

}  // namespace dealwise::deck
