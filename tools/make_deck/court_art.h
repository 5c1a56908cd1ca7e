// The pictures of the three court figures.
#pragma once

#include <span>

#include "art_rows.h"

namespace dealwise::deck {

// Inside its frame a figure has 51 x 35 pixels above the middle line; the art
// gives the left halves of its rows (the middle column last), which mirror
// into whole rows, and the things the figure holds or wears on one side only,
// drawn over the whole rows each at a place of its own.
inline constexpr int kCourtHalfColumns = 26;  // 51 columns once mirrored
inline constexpr int kCourtArtRows = 35;

struct HeldObject {
  ArtRows rows;
  int x, y;  // top-left within the figure
};

struct CourtArt {
  ArtRows left_halves;
  std::span<const HeldObject> held;
};

// rank 11 (jack), 12 (queen) or 13 (king).
CourtArt CourtArtOf(int rank);

}  // namespace dealwise::deck
