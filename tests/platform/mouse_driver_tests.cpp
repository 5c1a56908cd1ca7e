// The mouse driver: present or not, its limits, and positions clamped to them
// whichever way they come.
#include <gtest/gtest.h>

#include "platform/mouse_driver.h"
#include "support/headless_run.h"

namespace dealwise::platform {
namespace {

// The fields start at -1, a value no test here expects, so a field the driver leaves unwritten
// shows up as a failure.
struct Reading {
  int16_t buttons = -1, x = -1, y = -1;
};

Reading Read() {
  Reading r;
  MouseDriverRead(r.buttons, r.x, r.y);
  return r;
}

// Each call reads the driver once, and a read takes one pending mouse event from the script. The
// order and number of these calls therefore decide which event a check sees.
void ExpectReading(int buttons, int x, int y) {
  const Reading r = Read();
  EXPECT_EQ(r.buttons, buttons);
  EXPECT_EQ(r.x, x);
  EXPECT_EQ(r.y, y);
}

Options WithMouse(bool mouse, const std::string& script) {
  Options options = test::HeadlessOptions(script);
  options.mouse = mouse;
  return options;
}

// The status starts at 99 so that an answer never stored would be noticed. It lives outside the
// body and is captured by reference, which lets it be checked after each run has ended.
TEST(MouseDriver, ResetAnswersMinusOneWhenAMouseIsThere) {
  int16_t status = 99;
  EXPECT_EQ(test::RunHeadless(WithMouse(true, ""), [&] { status = MouseDriverReset(); }), 0);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(test::RunHeadless(WithMouse(false, ""), [&] { status = MouseDriverReset(); }), 0);
  EXPECT_EQ(status, 0);
  // Headless has no mouse unless asked for.
  EXPECT_EQ(test::RunHeadless("", [&] { status = MouseDriverReset(); }), 0);
  EXPECT_EQ(status, 0);
}

// The narrow limits would turn 0,0 into 100,50 and 639,349 into 200,60, so the unclamped readings
// show that the reset dropped them. The middle of a 640 by 350 screen is 320,175, and the second
// reset moves the mouse there from the far corner.
TEST(MouseDriver, ResetPutsTheMouseInTheMiddleOfTheWholeScreen) {
  EXPECT_EQ(test::RunHeadless(WithMouse(true, "move:0,0 move:639,349"),
                              [] {
                                MouseDriverSetHorizontalRange(100, 200);
                                MouseDriverSetVerticalRange(50, 60);
                                MouseDriverReset();
                                ExpectReading(0, 0, 0);  // the limits are the screen again
                                ExpectReading(0, 639, 349);
                                MouseDriverReset();
                                ExpectReading(0, 320,
                                              175);  // the script is used up: the reset's place
                              }),
            0);
}

// The vertical limits 110 and 30 are put in order and act as 30 to 110. So 5,5 reads as 510,30 and
// 600,300 as 597,110; the press changes only the button, and 550,100 lies inside and passes
// unchanged.
TEST(MouseDriver, ReadingsAreClampedToTheLastLimits) {
  EXPECT_EQ(test::RunHeadless(WithMouse(true, "move:5,5 move:600,300 press move:550,100"),
                              [] {
                                MouseDriverReset();
                                MouseDriverSetHorizontalRange(510, 597);
                                MouseDriverSetVerticalRange(110, 30);  // given the wrong way round
                                ExpectReading(0, 510, 30);
                                ExpectReading(0, 597, 110);
                                ExpectReading(1, 597, 110);
                                ExpectReading(1, 550, 100);
                              }),
            0);
}

// The first reading applies the press, and with no release in the script the button stays 1 in the
// second. The new position 0,349 lies outside on both axes and ends at the nearest corner,
// 395,110.
TEST(MouseDriver, SetPosIsClampedAndMovesTheMouse) {
  EXPECT_EQ(test::RunHeadless(WithMouse(true, "press"),
                              [] {
                                MouseDriverReset();
                                MouseDriverSetHorizontalRange(395, 420);
                                MouseDriverSetVerticalRange(20, 110);
                                MouseDriverSetPos(412, 96);
                                ExpectReading(1, 412, 96);
                                MouseDriverSetPos(0, 349);
                                ExpectReading(1, 395, 110);
                              }),
            0);
}

// The script is empty, so no event can move the mouse. The position set before the limits must
// itself be brought in, from 600,300 to 163,82.
TEST(MouseDriver, NarrowingTheLimitsPullsThePositionIn) {
  EXPECT_EQ(test::RunHeadless(WithMouse(true, ""),
                              [] {
                                MouseDriverReset();
                                MouseDriverSetPos(600, 300);
                                MouseDriverSetHorizontalRange(10, 163);
                                MouseDriverSetVerticalRange(36, 82);
                                ExpectReading(0, 163, 82);
                              }),
            0);
}

// With a mouse, the click would put the first reading at 10,10. Without one, both readings stay at
// the middle the reset chose, even though that reset reports no mouse.
TEST(MouseDriver, WithoutAMouseReadingsStayStill) {
  EXPECT_EQ(test::RunHeadless(WithMouse(false, "click:10,10 a"),
                              [] {
                                MouseDriverReset();
                                ExpectReading(0, 320, 175);
                                ExpectReading(0, 320, 175);
                              }),
            0);
}

}  // namespace
}  // namespace dealwise::platform
