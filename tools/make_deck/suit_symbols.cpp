/*
 * Supplies the suit symbols in two ways. The corner and pip sizes are hand-drawn masks, picked by
 * suit and, for pips, painted in the suit's ink around a centre. The large symbol has no mask:
 * PaintLargeSuit turns each pixel of a box into a point of the suit's own coordinates and paints
 * it where InsideSuitShape says the point is inside.
 */
#include "suit_symbols.h"

#include <array>
#include <cmath>

#include "platform/graph/graph.h"

namespace dealwise::deck {

namespace {

// Drawn for the tall pixels: each looks about as wide as it looks tall.
constexpr std::array<std::string_view, 6> kCornerHeart = {
    ".##.##.", "#######", "#######", ".#####.", "..###..", "...#...",
};
constexpr std::array<std::string_view, 7> kCornerDiamond = {
    "...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#...",
};
constexpr std::array<std::string_view, 6> kCornerClub = {
    "..###..", "..###..", "###.###", "###.###", "...#...", "..###..",
};
constexpr std::array<std::string_view, 7> kCornerSpade = {
    "...#...", "..###..", ".#####.", "#######", "#######", ".#.#.#.", "..###..",
};

constexpr std::array<std::string_view, 10> kPipHeart = {
    "..###...###..", ".#####.#####.", "#############", "#############", ".###########.",
    "..#########..", "...#######...", "....#####....", ".....###.....", "......#......",
};
constexpr std::array<std::string_view, 11> kPipDiamond = {
    "......#......", ".....###.....", "....#####....", "...#######...",
    "..#########..", ".###########.", "..#########..", "...#######...",
    "....#####....", ".....###.....", "......#......",
};
constexpr std::array<std::string_view, 10> kPipClub = {
    ".....###.....", "....#####....", "....#####....", ".##..###..##.", "####.###.####",
    "#############", "####..#..####", ".##...#...##.", "......#......", "....#####....",
};
constexpr std::array<std::string_view, 11> kPipSpade = {
    "......#......", ".....###.....", "....#####....", "...#######...",
    "..#########..", ".###########.", "#############", "#############",
    ".####.#.####.", "......#......", "....#####....",
};

double Squared(double x) { return x * x; }

bool InCircle(double u, double v, double cu, double cv, double r) {
  return Squared(u - cu) + Squared(v - cv) <= r * r;
}

// The stem under a spade or a club, flaring towards its foot at v = 1.
bool InStem(double u, double v, double top) {
  if (v < top || v > 1.0) return false;
  // t runs from 0 at the top of the stem to 1 at its foot, so half the width grows from 0.07 to
  // 0.35, slowly at first. top must be less than 1.
  const double t = (v - top) / (1.0 - top);
  return std::abs(u) <= 0.07 + 0.28 * t * t;
}

}  // namespace

ArtRows CornerSuit(Suit suit) {
  switch (suit) {
    case Suit::Hearts:
      return kCornerHeart;
    case Suit::Diamonds:
      return kCornerDiamond;
    case Suit::Clubs:
      return kCornerClub;
    case Suit::Spades:
      break;
  }
  return kCornerSpade;
}

ArtRows Pip(Suit suit) {
  switch (suit) {
    case Suit::Hearts:
      return kPipHeart;
    case Suit::Diamonds:
      return kPipDiamond;
    case Suit::Clubs:
      return kPipClub;
    case Suit::Spades:
      break;
  }
  return kPipSpade;
}

void PaintPip(int cx, int cy, Suit suit, Turn turn) {
  const ArtRows rows = Pip(suit);
  const Box box = ArtBox(0, 0, rows);
  // The pixel that sits on the centre; turned, it is the mirrored one, so that
  // a pip and its upside-down partner are exact half turns of each other.
  const int ax = turn == Turn::Upright ? box.width / 2 : box.width - 1 - box.width / 2;
  // The ten-row heart shows the difference: upright, ay is 5 and it covers cy - 5 to cy + 4;
  // upside down, ay is 4 and it covers cy - 4 to cy + 5.
  const int ay = turn == Turn::Upright ? box.height / 2 : box.height - 1 - box.height / 2;
  PaintMask(cx - ax, cy - ay, rows, InkOf(suit), turn);
}

bool InsideSuitShape(Suit suit, double u, double v) {
  switch (suit) {
    case Suit::Hearts: {
      // Two lobes on top, sides running down to the point.
      if (InCircle(u, v, -0.48, -0.42, 0.52) || InCircle(u, v, 0.48, -0.42, 0.52)) return true;
      // The sides start at the height of the lobes' centres, where 1.42 / 1.42 gives the full half
      // width of 1, and meet at v = 1.
      return v >= -0.42 && v <= 1.0 && std::abs(u) <= (1.0 - v) / 1.42;
    }
    case Suit::Diamonds: {
      // Slightly hollow sides, narrower than tall.
      const double a = std::abs(u) / 0.8;
      const double b = std::abs(v);
      // An exponent of 1 would give straight sides. Below 1 they bend inwards: a = b = 0.5 gives
      // about 1.11 and falls outside.
      return std::pow(a, 0.85) + std::pow(b, 0.85) <= 1.0;
    }
    case Suit::Clubs:
      // The small circle at the centre fills the gap between the three leaves; the point (0, 0)
      // lies in none of them. The stem starts at 0.2, inside that circle, so no break shows.
      return InCircle(u, v, 0.0, -0.5, 0.42) || InCircle(u, v, -0.5, 0.12, 0.42) ||
             InCircle(u, v, 0.5, 0.12, 0.42) || InCircle(u, v, 0.0, 0.0, 0.28) || InStem(u, v, 0.2);
    case Suit::Spades: {
      // A heart standing on its head, with a stem.
      if (InCircle(u, v, -0.48, 0.12, 0.5) || InCircle(u, v, 0.48, 0.12, 0.5)) return true;
      // The sides widen from 0 at v = -1 to 0.98 at v = 0.12, just where the lobes reach 0.48 +
      // 0.5.
      if (v >= -1.0 && v <= 0.12 && std::abs(u) <= 0.98 * (v + 1.0) / 1.12) return true;
      return InStem(u, v, 0.3);
    }
  }
  return false;
}

void PaintLargeSuit(int cx, int cy, int half_width, Suit suit, uint16_t colour) {
  const double scale = half_width;
  // Rows are taller than columns are wide, so fewer of them are needed. Rounding up and adding one
  // keeps the whole span of v within the loop.
  const int half_height = static_cast<int>(std::ceil(scale / kPixelAspect)) + 1;
  for (int dy = -half_height; dy <= half_height; ++dy) {
    for (int dx = -half_width; dx <= half_width; ++dx) {
      // With a half width of 18, dx = 9 becomes u = 0.5. scale is a double, so the division keeps
      // its fraction; half_width must be above 0.
      if (InsideSuitShape(suit, dx / scale, dy * kPixelAspect / scale)) {
        PutPixel(ScreenX(cx + dx), ScreenY(cy + dy), colour);
      }
    }
  }
}

}  // namespace dealwise::deck
