// The window at any size: the picture keeps the 4:3 shape, sits centred
// between black bars, stays sharp when enlarged, and a click lands on the key
// cap under the mouse; the same in full screen (Alt+Enter) and back.
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop_fixture.h"

namespace dealwise::e2e {
namespace {

struct Shape {
  const char* name;
  Size size;
};

// Wide, tall, odd-sized, and big enough to enlarge the picture over one and
// a half times; all fit a 1024 x 768 desktop with the window manager's border.
const std::vector<Shape> kShapes = {
    {"wide", {1000, 500}},
    {"tall", {602, 751}},
    {"odd", {777, 555}},
    {"big", {1010, 757}},
};

// The S key cap of the bet prompt, which toggles a visible label and so
// shows where each click landed without ending the prompt.
constexpr Point kSoundKeyCap{118, 70};

// Where the picture is, measured on the screenshot alone: the first and last
// pixels that are not bar black across the middle of the window. At the bet
// prompt the screen's outermost rows and columns are the light blue table.
struct Measured {
  int left = -1, right = -1, top = -1, bottom = -1;
};

Measured MeasurePicture(const Frame& f) {
  const Size w = f.window();
  const auto lit = [&f](int x, int y) { return !Near(f.WindowPixel({x, y}), kBarBlack, 8); };
  Measured m;
  for (int x = 0; x < w.w; ++x) {
    if (lit(x, w.h / 2)) {
      if (m.left < 0) m.left = x;
      m.right = x;
    }
  }
  for (int y = 0; y < w.h; ++y) {
    if (lit(w.w / 2, y)) {
      if (m.top < 0) m.top = y;
      m.bottom = y;
    }
  }
  return m;
}

testing::AssertionResult CentredAtFourByThree(const Frame& f) {
  const Size w = f.window();
  const Measured m = MeasurePicture(f);
  const int pw = m.right - m.left + 1;
  const int ph = m.bottom - m.top + 1;
  auto fail = [&]() {
    return testing::AssertionFailure() << "window " << w.w << "x" << w.h << ": picture " << pw
                                       << "x" << ph << " at " << m.left << "," << m.top;
  };
  if (m.left < 0 || m.top < 0) return fail() << ", nothing drawn";
  if (pw != w.w && ph != w.h) return fail() << ", fills neither side";
  if (std::abs(pw * 3 - ph * 4) > 4) return fail() << ", not 4:3";
  if (std::abs(m.left - (w.w - 1 - m.right)) > 1) return fail() << ", not centred across";
  if (std::abs(m.top - (w.h - 1 - m.bottom)) > 1) return fail() << ", not centred down";
  const Rgb blue = Colour(kLightBlue);
  for (Point p : {Point{m.left, w.h / 2}, Point{m.right, w.h / 2}, Point{w.w / 2, m.top},
                  Point{w.w / 2, m.bottom}}) {
    if (!Near(f.WindowPixel(p), blue)) return fail() << ", edge at " << p.x << "," << p.y;
  }
  return testing::AssertionSuccess();
}

// Window pixels along a line across an edge between colours a and b that
// are neither: a sharp enlargement blends at most one pixel at an edge,
// where plain linear filtering from the small screen blends two or more.
int BlendedAcross(const Frame& f, Point from, Point to, Rgb a, Rgb b) {
  const Point p0 = f.WindowPointOf(from.x, from.y);
  const Point p1 = f.WindowPointOf(to.x, to.y);
  int blended = 0;
  for (int y = p0.y; y <= p1.y; ++y) {
    for (int x = p0.x; x <= p1.x; ++x) {
      const Rgb c = f.WindowPixel({x, y});
      if (!Near(c, a, 24) && !Near(c, b, 24)) ++blended;
    }
  }
  return blended;
}

void ExpectSharpEdges(const Frame& f) {
  const Rgb blue = Colour(kLightBlue);
  const Rgb bevel = Colour(kDarkGray);
  // The payoff box's left bevel begins at x = 440 and its top bevel at y = 9.
  EXPECT_LE(BlendedAcross(f, {436, 60}, {444, 60}, blue, bevel), 1) << "across x = 440";
  EXPECT_LE(BlendedAcross(f, {530, 4}, {530, 13}, blue, bevel), 1) << "across y = 9";
}

using WindowShapes = DesktopTest;

TEST_F(WindowShapes, PictureCentredSharpAndClickableAtEverySizeAndInFullScreen) {
  GameWindow& g = game();
  ASSERT_NO_FATAL_FAILURE(BeginGame(g));
  bool sound_off = true;  // the default

  const auto laid_out = [](Size size) {
    return [size](const Frame& f) {
      return f.window() == size && BetPromptWaiting(f) && CentredAtFourByThree(f);
    };
  };
  const auto click_sound = [&](const std::string& where) {
    ASSERT_TRUE(g.Click(kSoundKeyCap.x, kSoundKeyCap.y)) << where;
    sound_off = !sound_off;
    ASSERT_TRUE(g.WaitFor(
        "sound " + std::string(sound_off ? "off" : "on") + " " + where,
        [&](const Frame& f) { return BetPromptWaiting(f) && SoundShownOff(f) == sound_off; }));
  };

  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    ASSERT_TRUE(g.Resize(shape.size));
    const auto frame =
        g.WaitFor(std::string("picture laid out ") + shape.name, laid_out(shape.size));
    if (!frame) {
      EXPECT_TRUE(CentredAtFourByThree(g.Shot())) << "what went wrong";
    }
    ASSERT_TRUE(frame);
    if (frame->Picture().w >= kScreenWidth * 3 / 2) ExpectSharpEdges(*frame);
    ASSERT_NO_FATAL_FAILURE(click_sound(shape.name));
  }

  const Size windowed = kShapes.back().size;
  g.Keys({"alt+Return"});
  const auto full = g.WaitFor("full screen", laid_out(desktop().size()));
  ASSERT_TRUE(full);
  ExpectSharpEdges(*full);
  ASSERT_NO_FATAL_FAILURE(click_sound("in full screen"));
  g.Keys({"alt+Return"});
  ASSERT_TRUE(g.WaitFor("back in the window", laid_out(windowed)));
  ASSERT_NO_FATAL_FAILURE(click_sound("back in the window"));

  g.Keys({"q"});
  EXPECT_TRUE(EndedCleanly(g.WaitForExit(), g.Output()));
}

}  // namespace
}  // namespace dealwise::e2e
