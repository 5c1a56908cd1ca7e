// The loading display: the heights of the arc, its tones, and the finished
// picture of faces and logo that the title screen is drawn over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/loading_display.h"
#include "cards_fixture.h"
#include "platform/session.h"

namespace dealwise::test {
namespace {

TEST(ProgressArc, HeightsOfEveryStep) {
  ProgressArc arc;
  std::vector<int> heights;
  for (int k = 0; k < kCodes; ++k) {
    AdvanceArc(arc, k);
    heights.push_back(arc.y);
  }
  EXPECT_EQ(heights, std::vector<int>(kArcHeights.begin(), kArcHeights.end()));
}

class LoadingDisplay : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    WriteFile("cardimg.dat", TestDeck());
  }
};

// Two passes of 53 tones each, 7 ms apiece, from the sides of the arc
// (3255 Hz) down to its top (915 Hz) and up to 3645 Hz at the end.
TEST_F(LoadingDisplay, TonesOfBothPassesWithSoundOn) {
  const LoadRun run = RunLoad({.sound_on = true});
  ASSERT_EQ(run.exit_code, 0);
  std::vector<TraceStep> expected = PassTones(kCodes);
  const std::vector<TraceStep> second = expected;
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(run.steps, expected);
  ASSERT_GE(run.steps.size(), 9u);
  EXPECT_EQ(run.steps[0], TraceStep("sound", 3255));
  EXPECT_EQ(run.steps[3], TraceStep("sound", 3075));
  EXPECT_EQ(run.steps[6], TraceStep("sound", 2895));
  EXPECT_EQ(run.steps[1], TraceStep("delay", 7));
  EXPECT_EQ(run.elapsed_ms, 2u * 53u * 7u);
}

TEST_F(LoadingDisplay, NoToneAndNoPauseWithSoundOff) {
  const LoadRun run = RunLoad({.sound_on = false});
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.steps.empty());
  EXPECT_EQ(run.elapsed_ms, 0u);
}

// The finished display: faces 1 to 52 along the arc, each over the one
// before, the backs covered but for the last one laid, the logo over its
// shadow, and the caption gone.
TEST_F(LoadingDisplay, FinishedPicture) {
  const LoadRun run = RunLoad();
  ASSERT_EQ(run.exit_code, 0);
  const ScreenPixels& s = run.screen;

  // Face k sits at (15 + 10k, height of step k - 1); of faces 1 to 51 the
  // ten columns the next face leaves free show, face 52 shows whole.
  for (int k = 1; k <= 52; ++k) {
    const int left = 15 + 10 * k, top = kArcHeights[k - 1];
    const int columns = k == 52 ? kSide : 10;
    int wrong = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < columns; ++x)
        if (At(s, left + x, top + y) != TestColour(k, x, y)) ++wrong;
    EXPECT_EQ(wrong, 0) << "face " << k << " at (" << left << ", " << top << ")";
  }
  // The back of the first pass's last step, at (15, 230), is the one place
  // no face is laid on: what the faces leave of it still shows. Everywhere
  // else the backs are covered.
  const auto on_face = [](int x, int y) {
    for (int k = 1; k <= 52; ++k) {
      const int left = 15 + 10 * k, top = kArcHeights[k - 1];
      if (x >= left && x < left + kSide && y >= top && y < top + kSide) return true;
    }
    return false;
  };
  int back_wrong = 0, back_shown = 0;
  for (int y = 0; y <= 349; ++y)
    for (int x = 0; x <= 639; ++x) {
      const bool last_back = x >= 15 && x < 15 + kSide && y >= 230 && y < 230 + kSide;
      const bool expect_back = last_back && !on_face(x, y);
      back_shown += expect_back;
      back_wrong += (At(s, x, y) == kBackColour) != expect_back;
    }
  EXPECT_EQ(back_wrong, 0);
  EXPECT_EQ(back_shown, 10 * 81 + 71 * 13);  // its left strip, and its foot below face 1
  // Nothing beyond the ends of the arc.
  for (int y = 0; y <= 349; ++y) {
    EXPECT_EQ(At(s, 14, y), LightBlue) << y;
    EXPECT_EQ(At(s, 616, y), LightBlue) << y;
  }
  // Above the arc only the background: the caption has been removed.
  int not_blue = 0;
  for (int y = 0; y <= 60; ++y)
    for (int x = 0; x <= 639; ++x) not_blue += At(s, x, y) != LightBlue;
  EXPECT_EQ(not_blue, 0);

  // The logo at (283, 200), 72 x 96, yellow over red, with its black shadow
  // 10 to the right and 5 down showing at the right side and the bottom.
  struct Spot {
    int x, y;
    uint8_t colour;
  };
  for (const Spot& p : {Spot{283, 200, Yellow}, Spot{355, 250, Yellow}, Spot{283, 296, Yellow},
                        Spot{288, 208, Red}, Spot{300, 301, Black}, Spot{360, 250, Black},
                        Spot{365, 250, Black}, Spot{366, 250, LightBlue}, Spot{300, 302, LightBlue},
                        Spot{282, 250, LightBlue}, Spot{320, 190, LightBlue}}) {
    EXPECT_EQ(At(s, p.x, p.y), p.colour) << "(" << p.x << ", " << p.y << ")";
  }
}

#ifdef DECK_FILE
// The deck the build makes: it loads, and face 52 on the screen is its last
// picture exactly. The picture is left in the build folder to look at.
TEST_F(CardsTest, BuiltDeckLoads) {
  const std::string deck = ReadFileBytes(DECK_FILE);
  ASSERT_EQ(deck.size(), 53u * 3570u) << DECK_FILE;
  WriteFile("cardimg.dat", deck);
  platform::Options options = HeadlessOptions();
  options.snapshot_path = LOOK_DIR "/loading_display.png";
  std::string shown(kCardImageBytes, '\0');
  std::vector<std::string> loaded;
  const LoadRun run = RunLoad(
      {},
      [&] {
        GetImage(535, 230, 535 + 80, 230 + 80, shown.data());
        for (int k = 0; k < kCodes; ++k) {
          loaded.emplace_back(reinterpret_cast<const char*>(CardImages[k]), kCardImageBytes);
        }
      },
      options);
  ASSERT_EQ(run.exit_code, 0);
  ASSERT_EQ(loaded.size(), 53u);
  for (int k = 0; k < kCodes; ++k) EXPECT_TRUE(loaded[k] == RecordOf(deck, k)) << k;
  // The last two bytes of a record are never looked at.
  EXPECT_EQ(shown.substr(0, 3568), RecordOf(deck, 52).substr(0, 3568));
}
#endif

}  // namespace
}  // namespace dealwise::test
