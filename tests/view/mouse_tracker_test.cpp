#include "platform/view/mouse_tracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace dealwise::platform {
namespace {

constexpr Size kWindow{1280, 960};

Point ReadPoint(MouseTracker& m, Size window = kWindow) {
  const MouseSample s = m.Read(window, window);
  return {s.x, s.y};
}

int16_t ReadButtons(MouseTracker& m) { return m.Read(kWindow, kWindow).buttons; }

TEST(MouseTracker, ReportsThePixelUnderTheCursor) {
  MouseTracker m;
  m.Moved({641, 481}, 0);
  // 1280 x 960: two window points per pixel across, 960/350 down.
  EXPECT_EQ(ReadPoint(m), (Point{320, 175}));
  m.Moved({-30, 2000}, 0);
  EXPECT_EQ(ReadPoint(m), (Point{0, 349}));
}

TEST(MouseTracker, ButtonsAsAStatusWordWithQuickClicksSeenOnce) {
  struct Step {
    enum { kPress, kRelease, kRead } what;
    int16_t button;  // pressed/released, or the status word the read expects
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"held across reads",
       {{Step::kPress, kLeftButton},
        {Step::kRead, 1},
        {Step::kRead, 1},
        {Step::kRelease, kLeftButton},
        {Step::kRead, 0}}},
      {"a click between two reads",
       {{Step::kPress, kLeftButton},
        {Step::kRelease, kLeftButton},
        {Step::kRead, 1},
        {Step::kRead, 0}}},
      // A tap on a touch screen is a press and a release at once; two taps
      // with no read between the first's press and release are two clicks.
      {"a second click while the first still reads down",
       {{Step::kPress, kLeftButton},
        {Step::kRelease, kLeftButton},
        {Step::kRead, 1},
        {Step::kPress, kLeftButton},
        {Step::kRelease, kLeftButton},
        {Step::kRead, 0},
        {Step::kRead, 1},
        {Step::kRead, 0}}},
      {"let go and held down again between reads",
       {{Step::kPress, kLeftButton},
        {Step::kRead, 1},
        {Step::kRelease, kLeftButton},
        {Step::kPress, kLeftButton},
        {Step::kRead, 0},
        {Step::kRead, 1},
        {Step::kRead, 1}}},
      {"right and middle bits",
       {{Step::kPress, kRightButton},
        {Step::kRead, 2},
        {Step::kPress, kMiddleButton},
        {Step::kRead, 6},
        {Step::kRelease, kRightButton},
        {Step::kRead, 4}}},
      {"left held, right clicked",
       {{Step::kPress, kLeftButton},
        {Step::kPress, kRightButton},
        {Step::kRelease, kRightButton},
        {Step::kRead, 3},
        {Step::kRead, 1}}},
      {"unknown buttons add nothing", {{Step::kPress, 0}, {Step::kRead, 0}}},
  };
  for (const Case& c : cases) {
    MouseTracker m;
    int read = 0;
    for (const Step& s : c.steps) {
      if (s.what == Step::kPress) m.Pressed(s.button, {10, 10}, 0);
      if (s.what == Step::kRelease) m.Released(s.button, {10, 10}, 0);
      if (s.what == Step::kRead) {
        EXPECT_EQ(ReadButtons(m), s.button) << c.name << ", read " << ++read;
      }
    }
  }
}

// In a window too small to give every pixel its own point, the place the
// game put the pointer still reads back exactly until the mouse moves.
TEST(MouseTracker, AWarpReadsBackExactlyUntilTheMouseMoves) {
  const Size small{320, 240};
  for (const Point pixel : {Point{101, 77}, Point{0, 0}, Point{639, 349}, Point{333, 200}}) {
    MouseTracker m;
    const Point target = PixelToWindowPoint(small, small, pixel);
    m.Warped(pixel, target, 1000);
    EXPECT_EQ(ReadPoint(m, small), pixel);
    m.Moved(target, 1005);  // the desktop's echo of the warp
    EXPECT_EQ(ReadPoint(m, small), pixel);
    m.Moved({target.x + 7, target.y}, 1010);
    EXPECT_EQ(ReadPoint(m, small), WindowPointToPixel(small, small, {target.x + 7, target.y}));
  }
}

TEST(MouseTracker, AWarpWithoutMovingTheCursorHoldsUntilTheMouseMoves) {
  MouseTracker m;
  m.Moved({100, 100}, 0);
  m.Warped({320, 175}, std::nullopt, 1000);
  EXPECT_EQ(ReadPoint(m), (Point{320, 175}));
  m.Moved({100, 100}, 1001);  // the cursor was there all along: no news
  EXPECT_EQ(ReadPoint(m), (Point{320, 175}));
  m.Moved({102, 100}, 1002);  // nothing to settle: real motion counts at once
  EXPECT_EQ(ReadPoint(m), (Point{51, 36}));
}

// Motion from before the warp can arrive after it; it must not pull the
// pointer back to where it was.
TEST(MouseTracker, MotionFromBeforeAWarpIsIgnoredUntilTheWarpReportsBack) {
  MouseTracker m;
  m.Moved({100, 100}, 990);
  m.Warped({320, 175}, Point{641, 481}, 1000);
  m.Moved({100, 100}, 1003);  // stale
  EXPECT_EQ(ReadPoint(m), (Point{320, 175}));
  m.Moved({641, 481}, 1008);  // the echo
  m.Moved({643, 481}, 1012);  // the player moves on
  EXPECT_EQ(ReadPoint(m), (Point{321, 175}));

  // Without an echo, motion counts again once the settling time is over.
  m.Warped({10, 10}, Point{21, 28}, 2000);
  m.Moved({100, 100}, 2000 + MouseTracker::kWarpSettleMs - 1);
  EXPECT_EQ(ReadPoint(m), (Point{10, 10}));
  m.Moved({102, 100}, 2000 + MouseTracker::kWarpSettleMs);
  EXPECT_EQ(ReadPoint(m), (Point{51, 36}));
}

TEST(MouseTracker, AResizedViewForgetsTheWarp) {
  MouseTracker m;
  m.Warped({320, 175}, Point{641, 481}, 0);
  m.ViewChanged();
  // The same window point now shows another pixel of a 640 x 480 window.
  EXPECT_EQ(ReadPoint(m, {640, 480}), WindowPointToPixel({640, 480}, {640, 480}, {641, 481}));
}

}  // namespace
}  // namespace dealwise::platform
