/*
 * Looks up screen points in the tables of clickable rectangles and compares the entry number that
 * comes back. HitTest answers with the number of the first rectangle that holds the point, counted
 * from 1, or with 0 when none does. The parameterised cases probe corners, gaps and odd counts in
 * the command, hold and help tables, and separate tests cover overlaps and the full width of the
 * cards. The last test ties the tables to the screens that use them, by looking up each screen's
 * start place in its own table.
 */
#include "mouse/hot_spots.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "mouse/mouse_screens.h"

namespace dealwise {
namespace {

// One lookup and its expected answer, where 0 means no hit. The span only views its table, which
// must outlive the registered cases. count is separate from the table's size so that a case can
// ask for fewer entries than there are, or for more.
struct HitCase {
  const char* where;
  std::span<const HotSpot> table;
  int16_t count;
  int16_t x, y;
  int16_t entry;  // expected
};
// GoogleTest finds this by argument-dependent lookup and prints the case by its name instead of as
// raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.where; }

class HitTestCases : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTestCases, FindsTheEntryUnderThePoint) {
  const HitCase& c = GetParam();
  EXPECT_EQ(HitTest(c.x, c.y, c.count, c.table), c.entry) << c.where;
}

// All four edges belong to a rectangle. The B key cap covers x 510 to 597 and y 30 to 50, so
// 597,50 gives 1 while 598,50 and 597,51 give 0. A count of zero or less finds nothing, and one
// beyond the table must stop at the table's end.
INSTANTIATE_TEST_SUITE_P(
    Tables, HitTestCases,
    ::testing::Values(
        // The title's B key cap: all four corners are inside, one step out is not.
        HitCase{"B top-left corner", CommandHotSpots, 16, 510, 30, 1},
        HitCase{"B bottom-right corner", CommandHotSpots, 16, 597, 50, 1},
        HitCase{"left of B", CommandHotSpots, 16, 509, 30, 0},
        HitCase{"above B", CommandHotSpots, 16, 510, 29, 0},
        HitCase{"right of B", CommandHotSpots, 16, 598, 50, 0},
        HitCase{"below B", CommandHotSpots, 16, 597, 51, 0},
        HitCase{"HELP is shorter than BEGIN", CommandHotSpots, 16, 591, 70, 0},
        HitCase{"gap between H and Q", CommandHotSpots, 16, 520, 85, 0},
        HitCase{"QUIT bottom-right", CommandHotSpots, 16, 590, 110, 3},
        // x2 is the second value: a table read as x1, y1, x2, y2 would miss these.
        HitCase{"bet key cap 1", CommandHotSpots, 16, 35, 56, 4},
        HitCase{"bet key cap 5", CommandHotSpots, 16, 156, 50, 8},
        HitCase{"gap between bet 1 and 2", CommandHotSpots, 16, 38, 47, 0},
        HitCase{"gap between the bet rows", CommandHotSpots, 16, 20, 59, 0},
        HitCase{"key cap J or T", CommandHotSpots, 16, 163, 82, 13},
        HitCase{"editor Esc", CommandHotSpots, 16, 290, 332, 14},
        HitCase{"between editor Esc and ENTER", CommandHotSpots, 16, 300, 320, 0},
        HitCase{"editor ENTER", CommandHotSpots, 16, 387, 310, 15},
        HitCase{"the lone point", CommandHotSpots, 16, 1, 1, 16},
        HitCase{"beside the lone point", CommandHotSpots, 16, 2, 1, 0},
        // Only the first `count` entries are looked at.
        HitCase{"bet 1 with 3 entries", CommandHotSpots, 3, 20, 40, 0},
        HitCase{"B with 1 entry", CommandHotSpots, 1, 520, 40, 1},
        HitCase{"no entries", CommandHotSpots, 0, 520, 40, 0},
        HitCase{"negative count", CommandHotSpots, -5, 520, 40, 0},
        HitCase{"count past the end", HelpHotSpots, 40, 400, 100, 3},
        HitCase{"count past the end, no hit", HelpHotSpots, 40, 400, 50, 0},
        // The hold selection.
        HitCase{"key cap 1", HoldHotSpots, 17, 105, 275, 1},
        HitCase{"key cap 5 right edge", HoldHotSpots, 17, 554, 287, 5},
        HitCase{"ENTER", HoldHotSpots, 17, 290, 300, 6},
        HitCase{"left of ENTER", HoldHotSpots, 17, 289, 315, 0},
        HitCase{"bet panel Q", HoldHotSpots, 17, 10, 62, 7},
        HitCase{"HOLD slot 3", HoldHotSpots, 17, 344, 256, 10},
        HitCase{"card 1 left edge", HoldHotSpots, 17, 58, 145, 13},
        HitCase{"card 2 last covered column", HoldHotSpots, 17, 238, 225, 14},
        HitCase{"card 5 first column", HoldHotSpots, 17, 498, 200, 17},
        HitCase{"between card and slot", HoldHotSpots, 17, 100, 230, 0},
        // The help window.
        HitCase{"page up", HelpHotSpots, 3, 395, 20, 1},
        HitCase{"Esc", HelpHotSpots, 3, 420, 75, 2},
        HitCase{"between Esc and page down", HelpHotSpots, 3, 410, 80, 0},
        HitCase{"page down", HelpHotSpots, 3, 412, 96, 3}));

TEST(HitTest, FirstMatchingEntryWins) {
  // Overlapping rectangles: the lowest entry number containing the point counts.
  const std::array<HotSpot, 3> table = {{{0, 100, 0, 100}, {50, 150, 50, 150}, {50, 60, 50, 60}}};
  struct Case {
    int16_t x, y, entry;
  };
  // 100,100 lies on the last column and row of entry 1, which therefore wins; at 101,100 that
  // entry is left and entry 2 answers. Entry 3 lies wholly inside the first two, so it can never
  // be the answer.
  for (const Case c : {Case{55, 55, 1}, Case{120, 120, 2}, Case{100, 100, 1}, Case{101, 100, 2},
                       Case{151, 151, 0}}) {
    EXPECT_EQ(HitTest(c.x, c.y, 3, table), c.entry) << c.x << "," << c.y;
  }
  // Without the first entry, the second one answers where both overlap.
  EXPECT_EQ(HitTest(55, 55, 2, std::span<const HotSpot>(table).subspan(1)), 1);
}

TEST(HitTest, CardsCoverTheirColumnsExceptTheRightTenOfCards2To5) {
  // Card p lies at x = 58 + 110 (p - 1), 81 pixels wide, y 145..225.
  for (int16_t p = 1; p <= 5; ++p) {
    const auto left = static_cast<int16_t>(58 + 110 * (p - 1));
    for (int16_t x = left; x <= left + 80; ++x) {
      // Card 2 starts at 168 and is covered up to 238; its columns 239 to 248 must give 0. Card 1
      // is covered over its whole width, 58 to 138. The cards are entries 13 to 17, hence 12 + p
      // below.
      const bool covered = p == 1 || x <= left + 70;
      // The first, a middle and the last row of the card.
      for (const int16_t y : {int16_t{145}, int16_t{185}, int16_t{225}}) {
        EXPECT_EQ(HitTest(x, y, 17, HoldHotSpots), covered ? 12 + p : 0)
            << "card " << p << " at " << x << "," << y;
      }
    }
  }
}

TEST(MouseScreens, EachStartPlaceIsOnAnActiveKeyCapWithinTheLimits) {
  struct Screen {
    const char* name;
    // A reference, so the table address compared further down is that of the screen's own object.
    const MouseScreen& mouse;
  };
  for (const Screen s : {Screen{"title", TitleScreenMouse}, Screen{"help", HelpWindowMouse},
                         Screen{"bet", BetPromptMouse}, Screen{"editor", EditorMouse},
                         Screen{"hold", HoldSelectionMouse}}) {
    const PointerPlace& p = s.mouse.place;
    EXPECT_LE(p.min_x, p.start_x) << s.name;
    EXPECT_LE(p.start_x, p.max_x) << s.name;
    EXPECT_LE(p.min_y, p.start_y) << s.name;
    EXPECT_LE(p.start_y, p.max_y) << s.name;
    const int16_t h = HitTest(p.start_x, p.start_y, s.mouse.count, s.mouse.table);
    // A start place in a gap would give 0, which fails here for any first_active of 1 or more.
    EXPECT_GE(h, s.mouse.first_active) << s.name;
    EXPECT_LE(h, s.mouse.last_active) << s.name;
    // A smaller count would leave the table's last entries out of every lookup made with it.
    EXPECT_EQ(static_cast<std::size_t>(s.mouse.count), s.mouse.table.size()) << s.name;
    // The pointer's bottom-right pixel stays on the 640 x 350 screen.
    EXPECT_LE(p.max_x + 11, 639) << s.name;
    // With a pointer 12 pixels wide and 16 high, the two limits allow at most x = 628 and y = 334.
    EXPECT_LE(p.max_y + 15, 349) << s.name;
    // Nothing a screen of the command table can reach is the lone point (1, 1).
    if (s.mouse.table.data() == CommandHotSpots.items.data()) {
      // Fails only when 1 lies within both ranges; one range that excludes it is enough to keep
      // the pointer off the point.
      EXPECT_FALSE(p.min_x <= 1 && 1 <= p.max_x && p.min_y <= 1 && 1 <= p.max_y) << s.name;
    }
  }
}

}  // namespace
}  // namespace dealwise
