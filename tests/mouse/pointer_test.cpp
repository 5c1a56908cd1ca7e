/*
 * Draws, moves and hides the mouse pointer on a headless screen and compares the pixels with what
 * should be there. The pointer's functions share one global buffer, PointerSave, which keeps the
 * screen area under the pointer: drawing fills it, and hiding or moving puts it back. So the
 * buffer has to be allocated before the first draw, and a later move or hide is given the place
 * where the pointer was last drawn. The tests cover the shapes' pixels, overlapping moves, calls
 * made while no pointer is shown, and the buffer's allocation and release.
 */
#include "mouse/pointer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/heap_budget.h"
#include "screen_helpers.h"
#include "support/mouse_session.h"

namespace dealwise {
namespace {

using namespace mouse_test;

// Returns a copy, so a picture taken before drawing stays as it was while the screen changes.
std::vector<uint8_t> ScreenPixels() {
  const auto& pixels = platform::Screen().pixels;
  return {pixels.begin(), pixels.end()};
}

// Runs body with a fresh save buffer in a headless session.
void WithPointerSave(const std::function<void()>& body) {
  const auto result = RunMouseSession("", [&] {
    // Has to be a named object, although nothing refers to it again: a temporary would be
    // destroyed before body runs.
    PointerSaveGuard save;
    body();
  });
  EXPECT_EQ(result.exit_code, 0);
}

// The colour counts of the two hands, taken from their drawings.
struct ShapeCase {
  // 1 is the open hand and 2 the pointing hand.
  int16_t shape;
  int16_t x, y;
  std::map<uint8_t, int> colours;  // inside the 12 x 16 box; kBackground where transparent
};
void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << "shape " << c.shape << " at " << c.x << "," << c.y;
}

class PointerShapeCases : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PointerShapeCases, DrawsTheShapeAndNothingAroundIt) {
  const ShapeCase& c = GetParam();
  WithPointerSave([&] {
    // A plain background makes transparent pixels countable: wherever the shape draws nothing,
    // kBackground remains.
    FillScreen(kBackground);
    DrawPointer(c.x, c.y, c.shape);
    std::map<uint8_t, int> inside;
    int outside_changed = 0;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        const bool in_box = x >= c.x && x < c.x + 12 && y >= c.y && y < c.y + 16;
        if (in_box) {
          // A colour's count starts at 0 on first use, and colours that do not occur get no entry.
          // Comparing the maps therefore also catches a colour that should not be there.
          ++inside[Pixel(x, y)];
        } else if (Pixel(x, y) != kBackground) {
          ++outside_changed;
        }
      }
    }
    EXPECT_EQ(inside, c.colours);
    EXPECT_EQ(outside_changed, 0);
  });
}

// Each map adds up to the 12 x 16 = 192 pixels of the box: 49 + 43 + 67 + 33 here, and 90 + 8 + 22
// + 42 + 30 for the pointing hand.
const std::map<uint8_t, int> kOpenHandColours = {{kBackground, 49}, {7, 43}, {8, 67}, {15, 33}};
const std::map<uint8_t, int> kPointingHandColours = {
    {kBackground, 90}, {1, 8}, {7, 22}, {8, 42}, {15, 30}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, PointerShapeCases,
    ::testing::Values(ShapeCase{1, 300, 100, kOpenHandColours},
                      ShapeCase{2, 300, 100, kPointingHandColours},
                      // The lowest and rightmost place the hold selection allows.
                      ShapeCase{2, 628, 334, kPointingHandColours},
                      ShapeCase{1, 0, 0, kOpenHandColours}));

TEST(PointerShapes, MarkedPixels) {
  struct Marked {
    int16_t shape, column, row;
    int expected;  // -1: transparent
  };
  WithPointerSave([] {
    for (const Marked p :
         {Marked{1, 0, 0, -1}, Marked{2, 0, 0, DarkGray}, Marked{1, 3, 0, DarkGray},
          Marked{2, 3, 0, -1}, Marked{2, 4, 7, Blue}, Marked{2, 11, 11, DarkGray},
          Marked{2, 11, 15, -1}, Marked{1, 9, 14, White}, Marked{1, 0, 6, DarkGray},
          Marked{1, 11, 15, -1}}) {
      FillScreen(kBackground);
      DrawPointer(200, 150, p.shape);
      const int expected = p.expected < 0 ? kBackground : p.expected;
      EXPECT_EQ(Pixel(200 + p.column, 150 + p.row), expected)
          << "shape " << p.shape << " row " << p.row << " column " << p.column;
      // Puts the background back, so that each round's draw starts with no pointer shown.
      HidePointer(200, 150);
    }
  });
}

class OnePixelMoves : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(OnePixelMoves, LeaveNoTraceOfTheOldPointer) {
  const auto [dx, dy] = GetParam();
  WithPointerSave([dx = dx, dy = dy] {
    PaintPattern();
    const std::vector<uint8_t> before = ScreenPixels();
    const int16_t x = 200, y = 100;
    const auto nx = static_cast<int16_t>(x + dx), ny = static_cast<int16_t>(y + dy);
    DrawPointer(x, y, kPointingHand);
    // The new place comes first, then the old one. After a step of 1,0 the boxes share 11 of their
    // 12 columns, so the old area must be back on the screen before the new one is saved.
    // Otherwise part of the pointing hand would be saved as background and reappear at the next
    // move.
    MovePointer(nx, ny, x, y, kOpenHand);
    // Only the open hand's own pixels at the new place differ from the pattern.
    const PointerShape& hand = PointerShapes[kOpenHand];
    int wrong = 0;
    for (int py = 0; py < platform::kScreenHeight; ++py) {
      for (int px = 0; px < platform::kScreenWidth; ++px) {
        const int c = px - nx, r = py - ny;
        const bool in_box = c >= 0 && c < 12 && r >= 0 && r < 16;
        // Shapes are indexed by row, then column, and 0 marks a transparent pixel, where the
        // pattern must show through.
        const uint8_t shape_colour = in_box ? hand[r][c] : 0;
        const uint8_t expected =
            shape_colour != 0 ? shape_colour : before[py * platform::kScreenWidth + px];
        // Counting gives one failure for the whole picture instead of up to 640 x 350 = 224,000
        // separate ones.
        if (Pixel(px, py) != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    // And it moves back and is hidden without a trace as well.
    MovePointer(x, y, nx, ny, kPointingHand);
    HidePointer(x, y);
    EXPECT_TRUE(ScreenPixels() == before);
  });
}

// Besides the eight one-pixel steps there are three special offsets: 0,0 changes the shape in
// place, 11,15 leaves just one shared pixel, and -12,0 puts the boxes side by side without
// overlap.
INSTANTIATE_TEST_SUITE_P(EveryDirection, OnePixelMoves,
                         ::testing::Values(std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1},
                                           std::pair{0, -1}, std::pair{1, 1}, std::pair{-1, -1},
                                           std::pair{1, -1}, std::pair{-1, 1}, std::pair{0, 0},
                                           std::pair{11, 15}, std::pair{-12, 0}));

TEST(PointerSave, PuttingBackAPointerThatIsNotShownChangesNothing) {
  WithPointerSave([] {
    PaintPattern();
    const std::vector<uint8_t> before = ScreenPixels();
    // What the heap held: were it put back as an image, its size words would be huge.
    std::memset(PointerSave, 0xFF, PointerSaveSize());
    HidePointer(50, 50);
    EXPECT_TRUE(ScreenPixels() == before);

    // Hidden twice: the second hide must not paste the old area over new drawing.
    DrawPointer(50, 50, kOpenHand);
    HidePointer(50, 50);
    // 55,55 lies inside the hidden pointer's box, 50 to 61 by 50 to 65, so pasting the old area a
    // second time would overwrite this pixel.
    PutPixel(55, 55, 14);
    HidePointer(50, 50);
    EXPECT_EQ(Pixel(55, 55), 14);

    // Moving a hidden pointer only draws it at the new place.
    MovePointer(300, 200, 55, 55, kPointingHand);
    EXPECT_EQ(Pixel(55, 55), 14);
    // The pointing hand's top left pixel is dark gray, which shows that it was drawn at the new
    // place.
    EXPECT_EQ(Pixel(300, 200), DarkGray);
  });
}

TEST(PointerSave, DrawingBeforeTheBufferExistsIsRefused) {
  const auto result = RunMouseSession("", [] {
    // Brings the session to the state without a buffer, whatever it was before.
    FreePointerSave();
    EXPECT_THROW(DrawPointer(10, 10, kPointingHand), std::logic_error);
    AllocatePointerSave();
    // The buffer exists by now, so the refusal can only concern the shape number: 3 is one past
    // the pointing hand.
    EXPECT_THROW(DrawPointer(10, 10, 3), std::out_of_range);
    FreePointerSave();
  });
  EXPECT_EQ(result.exit_code, 0);
}

TEST(PointerSave, OneHeapBlockOf134Bytes) {
  const auto result = RunMouseSession("", [] {
    PointerSave = nullptr;
    EXPECT_EQ(PointerSaveSize(), 134);
    // The session may hold other heap blocks, so the checks below compare with these starting
    // values, not with fixed totals.
    const size_t blocks = platform::HeapBlocksInUse();
    const uint32_t bytes = platform::HeapBytesInUse();
    AllocatePointerSave();
    AllocatePointerSave();  // a second call keeps the one block
    EXPECT_EQ(platform::HeapBlocksInUse(), blocks + 1);
    EXPECT_EQ(platform::HeapBytesInUse(), bytes + 134);
    FreePointerSave();
    FreePointerSave();  // nothing left to free
    EXPECT_EQ(platform::HeapBlocksInUse(), blocks);
    EXPECT_EQ(platform::HeapBytesInUse(), bytes);
    // The pointer must be null after freeing; a stale address would look like an existing buffer
    // to a later check for null.
    EXPECT_EQ(PointerSave, nullptr);
  });
  EXPECT_EQ(result.exit_code, 0);
}

}  // namespace
}  // namespace dealwise
