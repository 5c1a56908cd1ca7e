/*
 * Holds the jack, queen and king as rows of text, one letter per pixel, and hands out the set for
 * a rank. DrawCourtFigure asks for a set through CourtArtOf, mirrors the left half into 51
 * columns, paints the held objects over it and then copies the finished upper half, turned, into
 * the lower one. Whatever a figure holds therefore shows at both ends of the card. The size of the
 * halves is checked while compiling, so a row of the wrong length stops the build instead of
 * bending a picture.
 */
#include "court_art.h"

#include <array>
#include <stdexcept>
#include <string>

namespace dealwise::deck {

namespace {

// N is taken from the array's type, so the row count needs no argument. Being constexpr, the
// function can serve the static_assert below and costs nothing when the program runs.
template <size_t N>
constexpr bool IsWholeHalf(const std::array<std::string_view, N>& rows) {
  for (std::string_view row : rows) {
    // A row missing from an array's list is caught here too: the array fills it with an empty
    // view, whose size 0 is not 26.
    if (row.size() != kCourtHalfColumns) return false;
  }
  // The figure must reach exactly down to the card's middle row, hence 35 rows and neither more
  // nor fewer.
  return N == kCourtArtRows;
}

// The king's left half: a pointed crown, brown hair and beard, a red robe with a
// yellow collar.
constexpr std::array<std::string_view, 35> kKingHalf = {
    ".................k...k...k", "................kyk.kyk.ky", "...............kyyykyyykyy",
    "...............kyyyyyyyyyy", "...............kyryyyryyyr", "...............kyyyyyyyyyy",
    "...............kkkkkkkkkkk", "...............knnwwwwwwww", "...............knnwwwwwwww",
    "...............knnwwwkkwww", "...............knnwwwwwwwk", "...............knnwwwwwwkk",
    "...............knnwwnnnnnn", "...............knnnnnnnrrr", "..........kkkkkknnnnnnnnnn",
    "........kkyyyyyyknnnnnnnnn", ".......kyyyyyyyyyknnnnnnnn", "......kyyyyyyyyyyyknnnnnnn",
    ".....kkkkkkkkkkkkkkknnnnnn", ".....krrrrrrrrrrrrrrknnnnn", "....krrrrrrrrrrrrrrrrknnnn",
    "....krrrrrrrrrrrrrrrrrknnn", "...krrrrrrrrrrrrrrrrrrrknn", "...krrrrrrrrrrrrrrrrrrrrkn",
    "..krrrrrrrrrrrrrrrrrrrrykb", "..krrrrrrrrrrrrrrrrrrrrybb", "..krrrrrrrrrrrrrrrrrrrrybb",
    "..krrrrrrrrrrrrrrrrrrrrybb", "..krrrrrrrrrrrrrrrrrrrrybb", "..krrrrrrrrrrrrrrrrrrrrybb",
    "..krrrrrrrrrrrrrrrrrrrrybb", "..krrrrrrrrrrrrrrrrrrrrybb", "..krrrrrrrrrrrrrrrrrrrrybb",
    "..krrrrrrrrrrrrrrrrrrrrybb", "..krrrrrrrrrrrrrrrrrrrrybb",
};

// The king's sword, held on his left.
constexpr std::array<std::string_view, 23> kKingSword = {
    "...k...", "..klk..", "..klk..", "..klk..", "..klk..", "..klk..", "..klk..", "..klk..",
    "..klk..", "..klk..", "..klk..", "..klk..", "..klk..", "..klk..", "..klk..", "kkkkkkk",
    "kyyyyyk", "kkkkkkk", ".kwwwk.", ".kwwwk.", ".kwwwk.", "..kyk..", "..kkk..",
};

// The queen's left half: a small crown over long yellow hair, a blue robe over
// a red gown.
constexpr std::array<std::string_view, 35> kQueenHalf = {
    "...................k..k..k", "..................kykkykky", "..................kyyyyyyy",
    "..................kyyryyyr", ".................kkkkkkkkk", "................kyyyyyyyyy",
    "...............kyyywwwwwww", "...............kyyywwwwwww", "...............kyyywwkkwww",
    "...............kyyywwwwwww", "...............kyyywwwwwwk", "...............kyyywwwwwww",
    "...............kyyywwwwrrr", "...............kyyyywwwwww", "..............kyyyyyywwwww",
    "............kyyyyyyyykwwww", "..........kkyyyyyyyykwwwww", "........kkbbyyyyyyyykwwwww",
    ".......kbbbbyyyyyyyykwwwww", "......kbbbbbyyyyyyyykkkkkk", ".....kbbbbbbyyyyyyyykrrrrr",
    ".....kbbbbbbbyyyyyyykrrrrr", "....kbbbbbbbbbyyyyyykrrrrr", "....kbbbbbbbbbbbyyyykrrrrr",
    "...kbbbbbbbbbbbbbbbbkrrrrr", "...kbbbbbbbbbbbbbbbbkrrrrr", "..kbbbbbbbbbbbbbbbbbkrryrr",
    "..kbbbbbbbbbbbbbbbbbkrrrrr", "..kbbbbbbbbbbbbbbbbbkrryrr", "..kbbbbbbbbbbbbbbbbbkrrrrr",
    "..kbbbbbbbbbbbbbbbbbkrryrr", "..kbbbbbbbbbbbbbbbbbkrrrrr", "..kbbbbbbbbbbbbbbbbbkrryrr",
    "..kbbbbbbbbbbbbbbbbbkrrrrr", "..kbbbbbbbbbbbbbbbbbkrryrr",
};

// The queen's rose.
constexpr std::array<std::string_view, 13> kQueenRose = {
    "..kkk..", ".kRrRk.", "kRrrrRk", "krryrrk", ".kRrRk.", "..kkk..", "...g...",
    "..gg.g.", "...ggg.", "...g...", "..kwwk.", "..kwwk.", "..kkk..",
};

// The jack's left half: a red cap, brown hair, a white ruff, a yellow doublet
// with red sleeves.
constexpr std::array<std::string_view, 35> kJackHalf = {
    "..........................", "..........................", "..................kkkkkkkk",
    "................kkrrrrrrrr", "...............krrrrrrrrrr", "..............krrrrrrrrrrr",
    "..............kyyyyyyyyyyy", "..............kkkkkkkkkkkk", "...............knnnwwwwwww",
    "...............knnnwwwwwww", "...............knnnwwkkwww", "...............knnnwwwwwww",
    "...............knnnwwwwwwk", "...............knnnwwwwwww", "...............knnnwwwwwrr",
    "................knnnwwwwww", ".................kknwwwwww", "............kkkkkkkkkkkkkk",
    "...........kwlwlwlwlwlwlwl", "............kkkkkkkkkkkkkk", "........kkrrrrrkryyyyyyyyy",
    ".......krrrrrrrkryyyyyyyyr", "......krrrrrrrrkryyyyyyyyy", ".....krrrrrrrrrkryyyyyyyyr",
    ".....krrrrrrrrrkryyyyyyyyy", "....krrrrrrrrrrkryyyyyyyyr", "....krrrrrrrrrrkryyyyyyyyy",
    "....krrrrrrrrrrkryyyyyyyyr", "...krrrrrrrrrrrkryyyyyyyyy", "...krrrrrrrrrrrkryyyyyyyyr",
    "...krrrrrrrrrrrkkkkkkkkyyy", "...krrrrrrrrrrrkbbbbbbbbbb", "...krrrrrrrrrrrkbbbbbbbbbb",
    "...krrrrrrrrrrrkbbbbbbbbbb", "...krrrrrrrrrrrkbbbbbbbbbb",
};

// The feather on the jack's cap.
constexpr std::array<std::string_view, 5> kJackFeather = {
    ".......RR", ".....RRry", "...RRry..", ".kRry....", "krr......",
};

// The jack's spear, held on his left.
constexpr std::array<std::string_view, 27> kJackSpear = {
    "...k...", "..klk..", "..klk..", ".klllk.", "kkdldkk", "..knk..", "..knk..",
    "..knk..", "..knk..", "..knk..", "..knk..", "..knk..", "..knk..", "..knk..",
    "..knk..", ".kwwwk.", ".kwwwk.", ".kwwwk.", "..knk..", "..knk..", "..knk..",
    "..knk..", "..knk..", "..knk..", "..knk..", "..knk..", "..knk..",
};

// Checks the three halves only. The held objects have sizes of their own, so after a change to one
// of them its place below has to be worked out again by hand.
static_assert(IsWholeHalf(kJackHalf) && IsWholeHalf(kQueenHalf) && IsWholeHalf(kKingHalf));

// Places count in whole-figure pixels, columns 0 to 50, not in those of the half. The feather, 9
// by 5, takes columns 33 to 41 and rows 0 to 4; the spear, 7 by 27, takes columns 41 to 47 and
// rows 4 to 30. An object has to end by row 34, because the rows below the middle line are
// overwritten by the turned copy.
const std::array<HeldObject, 2> kJackHolds = {{{kJackFeather, 33, 0}, {kJackSpear, 41, 4}}};
// Seven columns from 3 reach column 9, so the rose stays on the viewer's left; its 13 rows from 12
// end at row 24.
const std::array<HeldObject, 1> kQueenHolds = {{{kQueenRose, 3, 12}}};
// The sword takes columns 40 to 46 and, with 23 rows from 6, ends at row 28.
const std::array<HeldObject, 1> kKingHolds = {{{kKingSword, 40, 6}}};

}  // namespace

// The held objects come back as a span over the constant arrays above, which last as long as the
// program, so a caller may keep the result. DrawCourtFigure calls this before it draws anything,
// so a wrong rank leaves the surface untouched.
CourtArt CourtArtOf(int rank) {
  switch (rank) {
    case 11:
      return {kJackHalf, kJackHolds};
    case 12:
      return {kQueenHalf, kQueenHolds};
    case 13:
      return {kKingHalf, kKingHolds};
  }
  // Reached for any rank but 11 to 13; a ten, for example, belongs to PaintPips.
  throw std::out_of_range("no court figure for rank " + std::to_string(rank));
}

}  // namespace dealwise::deck
