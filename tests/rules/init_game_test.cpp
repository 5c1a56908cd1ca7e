/*
 * Checks that InitGame puts the game's globals at their start values and takes the sound, pair and
 * gray settings from the command line. Each test first fills the globals with other values, runs
 * InitGame inside a headless session and inspects the globals once the session has ended. A value
 * that InitGame failed to set therefore shows up as the old one.
 */
#include "rules/init_game.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "support/headless_run.h"

namespace dealwise {
namespace {

// letters is what ParamLetters should hold: the parameters joined without spaces, in capitals, cut
// to two characters. The other fields follow from those two.
struct CommandLineCase {
  std::vector<std::string> params;
  const char* letters;
  bool sound;
  const char* low_pair;
  bool gray;
  friend void PrintTo(const CommandLineCase& c, std::ostream* out) {
    *out << "command line \"";
    for (const auto& p : c.params) *out << p << " ";
    *out << "\"";
  }
};

class InitGameTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(InitGameTest, ReadsTheFirstTwoLettersOfTheCommandLine) {
  platform::Options options = test::HeadlessOptions();
  options.params = GetParam().params;
  // What a previous start might have left must not survive.
  SoundOn = !GetParam().sound;
  GrayMode = !GetParam().gray;
  ParamLetters = "QQ";
  // The parameters reach InitGame through the session's options, so it has to run inside the
  // session.
  ASSERT_EQ(test::RunHeadless(options, [] { InitGame(); }), 0);

  EXPECT_EQ(ParamLetters.str(), GetParam().letters);
  EXPECT_EQ(SoundOn, GetParam().sound);
  EXPECT_EQ(LowPairName.str(), GetParam().low_pair);
  EXPECT_EQ(GrayMode, GetParam().gray);
  EXPECT_EQ(BackColor, GetParam().gray ? 7 : 9);
}

// A switch works in either position, but whatever comes third is lost: GST keeps GS, so the low
// pair stays Jacks. Other characters use up a position, as the slash in /S does, while an empty
// parameter takes none: g, empty, t gives GT.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, InitGameTest,
    testing::Values(CommandLineCase{{}, "", false, "Jacks", false},
                    CommandLineCase{{"S"}, "S", true, "Jacks", false},
                    CommandLineCase{{"s", "t"}, "ST", true, "Tens", false},
                    CommandLineCase{{"S", "T", "G"}, "ST", true, "Tens", false},
                    CommandLineCase{{"TG"}, "TG", false, "Tens", true},
                    CommandLineCase{{"/S"}, "/S", true, "Jacks", false},
                    CommandLineCase{{"XYS"}, "XY", false, "Jacks", false},
                    CommandLineCase{{"GST"}, "GS", true, "Jacks", true},
                    CommandLineCase{{"gst"}, "GS", true, "Jacks", true},
                    CommandLineCase{{"g", "", "t"}, "GT", false, "Tens", true},
                    CommandLineCase{{"S", "x1", "T"}, "SX", true, "Jacks", false},
                    CommandLineCase{{"1", "s"}, "1S", true, "Jacks", false}));

// Everything set here differs from the start values, and WinUnits, HandClass, ResultText and
// DealOrder[3] are not blank, so a needless reset of those would be noticed.
TEST(InitGame, SetsTheStartValuesAndLeavesTheRest) {
  BetUnits = 4;
  Balance = -37;
  FirstRound = false;
  Multiples.items.fill(7);
  DealPause = false;
  DealDelay = 1;
  WinUnits = 12;
  HandClass = 6;
  ResultText = "FLUSH";
  DealOrder[3] = 44;

  ASSERT_EQ(test::RunHeadless("", [] { InitGame(); }), 0);

  EXPECT_EQ(BetUnits, 1);
  EXPECT_EQ(Balance, 0);
  EXPECT_TRUE(FirstRound);
  EXPECT_EQ(Multiples.items, (std::array<int16_t, 9>{1, 2, 3, 4, 6, 9, 25, 50, 100}));
  EXPECT_TRUE(DealPause);
  EXPECT_EQ(DealDelay, 75);
  // Only the start values are InitGame's; the rest belongs to the round.
  EXPECT_EQ(WinUnits, 12);
  EXPECT_EQ(HandClass, 6);
  EXPECT_EQ(ResultText.str(), "FLUSH");
  EXPECT_EQ(DealOrder[3], 44);
}

}  // namespace
}  // namespace dealwise
