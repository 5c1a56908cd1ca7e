// Pop-up windows: the screen under them comes back exactly, the heap gets
// back exactly what it gave, and refusals leave the stack as it was.
#include "toolkit/window_stack.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/heap_budget.h"
#include "platform/runtime.h"
#include "support/screen_probe.h"
#include "support/toolkit_fixture.h"
#include "toolkit/window_slots.h"

namespace dealwise::test {
namespace {

// Every pixel inside the rectangle is one of the panel's colours, every pixel
// outside it is as it was.
void ExpectWindowOver(const ScreenPixels& before, const Box& r, std::set<int> colours) {
  // Both corners count as inside, since the rectangle is inclusive. Every wrong pixel is counted,
  // but only the first three are reported one by one, so a badly wrong screen does not flood the
  // log with up to 224000 messages.
  int wrong = 0;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
      const int colour = Pixel(x, y);
      const bool ok = inside ? colours.count(colour) > 0 : colour == before[y * 640 + x];
      if (!ok && ++wrong <= 3) ADD_FAILURE() << "pixel " << x << "," << y << " is " << colour;
    }
  EXPECT_EQ(wrong, 0);
}

// Opens two overlapping windows and closes them in reverse order, comparing screen and free memory
// at each level with what they were before that level was opened.
TEST_F(ToolkitTest, NestedWindowsRestoreScreenAndHeap) {
  const int code = RunInGraphics([] {
    PaintBusyScreen();
    const ScreenPixels before = CopyScreen();
    const int32_t free_at_start = MemAvail();
    // ImageSize gives the bytes a saved rectangle takes, so the checks below can demand that each
    // open window costs exactly its own copy and no more.
    const int32_t first = ImageSize(100, 50, 300, 200);
    const int32_t second = ImageSize(250, 150, 500, 300);

    OpenWindow(100, 50, 300, 200, 5, DarkGray, White, Black);
    // An ASSERT returns from the lambda only; the checks after RunInGraphics still run.
    ASSERT_EQ(WindowFailed, 0);
    EXPECT_EQ(WindowCount, 1);
    EXPECT_EQ(MemAvail(), free_at_start - first);
    ExpectWindowOver(before, {100, 50, 300, 200}, {DarkGray, White, Black});
    EXPECT_EQ(Pixel(200, 120), Black);
    SetColor(Yellow);
    OutTextXY(120, 100, "first window");
    // Taken after the text is drawn, so closing the second window has to bring back what the first
    // one held, not merely its empty panel.
    const ScreenPixels one_open = CopyScreen();

    OpenWindow(250, 150, 500, 300, 5, White, DarkGray, Blue);
    ASSERT_EQ(WindowFailed, 0);
    EXPECT_EQ(WindowCount, 2);
    EXPECT_EQ(MemAvail(), free_at_start - first - second);
    // The windows share the area 250..300 by 150..200, so the reference here is the screen with
    // one window open, not the original one.
    ExpectWindowOver(one_open, {250, 150, 500, 300}, {DarkGray, White, Blue});
    // Drawing over the open window shows that closing puts back the saved copy whatever was
    // painted on top of it meanwhile.
    SetFillStyle(SolidFill, Magenta);
    Bar(260, 160, 490, 290);

    CloseWindow();
    EXPECT_EQ(WindowCount, 1);
    EXPECT_EQ(MemAvail(), free_at_start - first);
    EXPECT_TRUE(CopyScreen() == one_open);

    CloseWindow();
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(MemAvail(), free_at_start);
    // MaxAvail is the largest single free block. Its matching the whole free amount shows that the
    // two copies were released without leaving the heap in pieces.
    EXPECT_EQ(MaxAvail(), free_at_start);
    EXPECT_TRUE(CopyScreen() == before);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(platform::HeapBlocksInUse(), 0u);
}

// Five small windows of 46 bytes each, stepping down the screen.
void OpenFiveWindows() {
  for (int16_t i = 0; i < 5; ++i) {
    // Each window is 8 x 10 pixels: one byte per row in each of four planes, 1 * 4 * 10 = 40, plus
    // 6 bytes of header makes 46. Steps of 30 across and 20 down keep them apart, and the last
    // argument, the panel colour, differs for each.
    OpenWindow(static_cast<int16_t>(20 + 30 * i), static_cast<int16_t>(20 + 20 * i),
               static_cast<int16_t>(27 + 30 * i), static_cast<int16_t>(29 + 20 * i), 1, White,
               DarkGray, i);
    ASSERT_EQ(WindowFailed, 0) << i;
  }
}

void CloseFiveWindows() {
  for (int i = 0; i < 5; ++i) CloseWindow();
}

// The sixth window is refused for the count alone, as the heap is left at its default size. The
// alert may cover the screen while it waits, but must leave pixels, memory and the five open
// windows unchanged.
TEST_F(ToolkitTest, SixthWindowRefusedAndStackKept) {
  const int code = RunInGraphics(
      [] {
        PaintBusyScreen();
        const ScreenPixels before = CopyScreen();
        const int32_t free_at_start = MemAvail();
        OpenFiveWindows();
        const ScreenPixels five_open = CopyScreen();
        const int32_t free_with_five = MemAvail();
        // Drops whatever was traced so far, so that the comparison with kChirp sees the refusal's
        // sound alone.
        platform::ClearTrace();

        OpenWindow(400, 200, 600, 300, 5, DarkGray, White, Black);
        EXPECT_EQ(WindowFailed, 1);
        EXPECT_EQ(WindowCount, 5);
        EXPECT_TRUE(CopyScreen() == five_open);
        EXPECT_EQ(MemAvail(), free_with_five);
        EXPECT_EQ(TraceSteps(), kChirp);
        EXPECT_EQ(ReadKey(), 'y');  // the alert took exactly one key

        // The five earlier windows must still close properly after the refusal, down to the
        // original screen.
        CloseFiveWindows();
        EXPECT_EQ(WindowCount, 0);
        EXPECT_EQ(MemAvail(), free_at_start);
        EXPECT_TRUE(CopyScreen() == before);
      },
      {.script = "x y"});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(platform::HeapBlocksInUse(), 0u);
}

// One rectangle tried against one heap size. image_bytes is the size ImageSize must report for
// rect, and accepted says whether the window may open.
struct SizeCase {
  const char* what;
  uint32_t heap_bytes;
  Box rect;
  uint16_t image_bytes;
  bool accepted;
};
// GoogleTest finds PrintTo through the parameter's type, so it must stay in the same namespace as
// the struct; without it a failing case would be shown as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.what; }

class WindowMemory : public ToolkitTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(WindowMemory, SavedCopyMustFitStrictly) {
  const SizeCase c = GetParam();
  const auto x1 = static_cast<int16_t>(c.rect.x1), y1 = static_cast<int16_t>(c.rect.y1);
  const auto x2 = static_cast<int16_t>(c.rect.x2), y2 = static_cast<int16_t>(c.rect.y2);
  const int code = RunInGraphics(
      [&] {
        // The boundary cases turn on a single byte, so the test first makes sure that the heap
        // starts as one free block of exactly the requested size.
        ASSERT_EQ(MaxAvail(), static_cast<int32_t>(c.heap_bytes));
        // Guards the table itself: were image_bytes wrong, a case could pass without touching the
        // limit it is meant to test.
        ASSERT_EQ(ImageSize(x1, y1, x2, y2), c.image_bytes);
        PaintBusyScreen();
        const ScreenPixels before = CopyScreen();
        OpenWindow(x1, y1, x2, y2, 5, DarkGray, White, Black);
        if (c.accepted) {
          EXPECT_EQ(WindowFailed, 0);
          EXPECT_EQ(WindowCount, 1);
          EXPECT_EQ(MemAvail(), static_cast<int32_t>(c.heap_bytes - c.image_bytes));
          // A window that opens makes no sound; the chirp belongs to refusals.
          EXPECT_TRUE(TraceSteps().empty());
          CloseWindow();
        } else {
          EXPECT_EQ(WindowFailed, 1);
          EXPECT_EQ(WindowCount, 0);
          EXPECT_EQ(TraceSteps(), kChirp);
        }
        // Holds on both paths: after the close for an accepted window, and after the alert has
        // gone for a refused one.
        EXPECT_EQ(MemAvail(), static_cast<int32_t>(c.heap_bytes));
        EXPECT_TRUE(CopyScreen() == before);
      },
      {.script = c.accepted ? "" : "k", .heap_bytes = c.heap_bytes});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(platform::HeapBlocksInUse(), 0u);
}

// A 200 x 100 rectangle takes 25 * 4 * 100 + 6 = 10006 bytes, so 10006 free is refused and 10007
// accepted. The next two lie either side of 64000: 62 * 4 * 258 + 6 = 63990 and 80 * 4 * 200 + 6 =
// 64006. The whole screen would need 112006, more than 16 bits hold, and is reported as 65535.
// Refused cases get one key in the script to dismiss the alert.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowMemory,
    ::testing::Values(
        SizeCase{"exactly the free memory", 10006, {100, 100, 299, 199}, 10006, false},
        SizeCase{"one byte under the free memory", 10007, {100, 100, 299, 199}, 10006, true},
        SizeCase{"largest savable under one block", 450000, {0, 0, 495, 257}, 63990, true},
        SizeCase{"just past one block", 450000, {0, 0, 639, 199}, 64006, false},
        SizeCase{"the whole screen", 450000, {0, 0, 639, 349}, 65535, false}));

struct FitCase {
  uint32_t heap_bytes;
  uint16_t size;
  bool fits;
};
void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.size << " bytes with " << c.heap_bytes << " free";
}

class SavedCopyLimit : public ToolkitTest, public ::testing::WithParamInterface<FitCase> {};

// The limits themselves, at sizes no on-screen rectangle happens to have.
TEST_P(SavedCopyLimit, StrictlyLessThanFreeAndThan64000) {
  const FitCase c = GetParam();
  // Asks SavedCopyFits directly, with no window opened, so any byte count can be tried.
  RunInGraphics([&] { EXPECT_EQ(SavedCopyFits(c.size), c.fits) << c.size; },
                {.script = "", .heap_bytes = c.heap_bytes});
}

// With 450000 bytes free only the 64000 limit decides; with 5000 free only the heap does. In both
// groups the limit itself is already refused.
INSTANTIATE_TEST_SUITE_P(Windows, SavedCopyLimit,
                         ::testing::Values(FitCase{450000, 63999, true},
                                           FitCase{450000, 64000, false},
                                           FitCase{450000, 65535, false}, FitCase{5000, 4999, true},
                                           FitCase{5000, 5000, false}, FitCase{5000, 5001, false}));

TEST_F(ToolkitTest, SuccessAfterRefusalClearsFailure) {
  const int code = RunInGraphics(
      [] {
        // The whole screen is over the 64000 limit however much heap is free. The single key in
        // the script dismisses this alert, and the next window must open without needing another.
        OpenWindow(0, 0, 639, 349, 5, DarkGray, White, Black);
        EXPECT_EQ(WindowFailed, 1);
        EXPECT_EQ(WindowCount, 0);
        OpenWindow(10, 10, 100, 100, 5, DarkGray, White, Black);
        EXPECT_EQ(WindowFailed, 0);
        EXPECT_EQ(WindowCount, 1);
        CloseWindow();
      },
      {.script = "k"});
  EXPECT_EQ(code, 0);
}

struct AlertCase {
  const char* what;
  bool too_many;  // otherwise a window too large for the heap
  const char* message;
};
void PrintTo(const AlertCase& c, std::ostream* out) { *out << c.what; }

class AlertBox : public ToolkitTest, public ::testing::WithParamInterface<AlertCase> {};

// The run's script ends while the alert waits for its key, so the screen
// still shows the box when the run stops.
TEST_P(AlertBox, RedBoxWithMessageWhileWaiting) {
  const AlertCase c = GetParam();
  const int code = RunInGraphics(
      [&] {
        ClearTo(Cyan);
        if (c.too_many) OpenFiveWindows();
        // Too large for the 20000 byte heap in both cases. With five windows open the expected
        // message is still the one about the count, so the count is checked before the memory.
        OpenWindow(0, 0, 639, 100, 5, DarkGray, White, Black);  // 32326 bytes
        ADD_FAILURE() << "the alert did not wait for a key";
      },
      {.script = "", .heap_bytes = 20000});
  // 3 is the code of a run whose script ran out while a key was awaited; a run that finishes by
  // itself gives 0.
  EXPECT_EQ(code, 3);
  EXPECT_EQ(WindowFailed, 1);
  // The alert is itself a window on the stack, so while it waits it counts as one more, even above
  // the five that callers may open.
  EXPECT_EQ(WindowCount, c.too_many ? 6 : 1);
  const ScreenPixels alert = platform::Screen().pixels;
  EXPECT_EQ(Pixel(250, 150), DarkGray);
  EXPECT_EQ(Pixel(400, 180), White);
  EXPECT_EQ(Pixel(300, 175), Red);
  EXPECT_EQ(Pixel(249, 150), Cyan);
  EXPECT_EQ(Pixel(401, 181), Cyan);

  // The box 250..400 by 150..180 drawn in by 5 pixels on each side. This leaves out the frame,
  // whose white edge would otherwise be taken for message text.
  const Box face{255, 155, 395, 175};
  PixelSet white, yellow;
  for (int y = face.y1; y <= face.y2; ++y)
    for (int x = face.x1; x <= face.x2; ++x) {
      if (alert[y * 640 + x] == White) white.emplace(x, y);
      if (alert[y * 640 + x] == Yellow) yellow.emplace(x, y);
    }
  // The first run stopped with its windows still open, so the state is reset before a second run
  // draws the expected text for comparison.
  ResetToolkitState();
  RunInGraphics([&] {
    EXPECT_EQ(white, TextPixels(c.message, 257, 157, LeftText, face));
    EXPECT_EQ(yellow, TextPixels("Press any key ....", 257, 167, LeftText, face));
  });
}

INSTANTIATE_TEST_SUITE_P(Windows, AlertBox,
                         ::testing::Values(AlertCase{"too many", true, "Maximum 5 Windows."},
                                           AlertCase{"no memory", false, "Not enough memory."}));

class AlertWithoutMemory : public ToolkitTest, public ::testing::WithParamInterface<bool> {};

// Memory so short that even the alert's own copy cannot be had: the chirp is
// the whole report, nothing is drawn, no key is awaited (the script is empty,
// so a wait would end the run), and the stack is as the caller left it.
TEST_P(AlertWithoutMemory, ChirpsAndLeavesStackAsItWas) {
  const bool too_many = GetParam();
  const uint16_t alert_bytes = 2362;  // the 151 x 31 box
  // Either way exactly 2362 bytes are free when the window is refused: 5 * 46 + 2362 = 2592 less
  // the five copies, or 2362 from the start. A copy must be smaller than the free memory, so the
  // alert misses by one byte.
  const uint32_t heap = too_many ? 5 * 46 + alert_bytes : alert_bytes;
  const int code = RunInGraphics(
      [&] {
        ASSERT_EQ(ImageSize(250, 150, 400, 180), alert_bytes);
        PaintBusyScreen();
        if (too_many) OpenFiveWindows();
        ASSERT_EQ(MaxAvail(), alert_bytes);
        const ScreenPixels before = CopyScreen();
        const int16_t count = WindowCount;
        platform::ClearTrace();
        // Needs 10006 bytes, so it is refused for memory when no window is open and for the count
        // when five are.
        OpenWindow(100, 100, 299, 199, 5, DarkGray, White, Black);
        EXPECT_EQ(WindowFailed, 1);
        EXPECT_EQ(WindowCount, count);
        EXPECT_EQ(MaxAvail(), alert_bytes);
        EXPECT_TRUE(CopyScreen() == before);
        EXPECT_EQ(TraceSteps(), kChirp);
        if (too_many) CloseFiveWindows();
        EXPECT_EQ(WindowCount, 0);
      },
      {.script = "", .heap_bytes = heap});
  EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, AlertWithoutMemory, ::testing::Bool());

TEST_F(ToolkitTest, CloseWithNothingOpenChangesNothing) {
  RunInGraphics([] {
    PaintBusyScreen();
    const ScreenPixels before = CopyScreen();
    const int32_t free_at_start = MemAvail();
    // With an empty stack the count must stay at 0 rather than go negative, and nothing may be
    // freed or drawn.
    CloseWindow();
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(MemAvail(), free_at_start);
    EXPECT_TRUE(CopyScreen() == before);
  });
}

}  // namespace
}  // namespace dealwise::test
