/*
 * These tests pin down the report of game variables: an ordered list of name and text pairs, first
 * as the program starts, then after values are set, after sections are added and finally as
 * written to a file by a headless run. The variables and the added sections are global and no test
 * puts them back, so the start values are captured before the first test runs. For the same reason
 * the tests of the built-in pairs compare only the front of the report, whatever sections follow
 * it.
 */
#include "rules/state_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "rules/game_state.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace dealwise {
namespace {

// The report as the program starts, taken before any test changes the state.
StateReport start_report;

// Taking the report in SetUp, not in an initializer of start_report, keeps it independent of the
// order in which globals of different source files are constructed.
class StartReportRecorder : public testing::Environment {
 public:
  void SetUp() override { start_report = GameStateReport(); }
};
// The initializer is there for its call, which must happen before RUN_ALL_TESTS. GoogleTest takes
// ownership of the environment, so nothing here deletes it.
const testing::Environment* const start_recorder =
    testing::AddGlobalTestEnvironment(new StartReportRecorder);

// The clamp keeps the end iterator inside the report: with 23 pairs and a count of 20 the first 20
// come back, while a report of 18 comes back whole and then fails the comparison instead of being
// read past its end.
StateReport FirstPairs(const StateReport& report, std::size_t count) {
  return StateReport(report.begin(), report.begin() + std::min(count, report.size()));
}

TEST(GameStateReport, EverythingStartsZeroFalseOrEmpty) {
  const StateReport expected = {{"Balance", "0"},
                                {"BetUnits", "0"},
                                {"WinUnits", "0"},
                                {"HandClass", "0"},
                                {"Multiples", "0,0,0,0,0,0,0,0,0"},
                                {"LowPairName", ""},
                                {"SoundOn", "0"},
                                {"GrayMode", "0"},
                                {"BackColor", "0"},
                                {"ParamLetters", ""},
                                {"CommandKey", ""},
                                {"LastKey", "0"},
                                {"ResultText", ""},
                                {"ShowResult", "0"},
                                {"FirstRound", "0"},
                                {"DealOrder", "0,0,0,0,0,0,0,0,0,0,0"},
                                {"HoldFlags", "0,0,0,0,0"},
                                {"DealPause", "0"},
                                {"DealDelay", "0"},
                                {"MousePresent", "0"}};
  EXPECT_EQ(FirstPairs(start_report, expected.size()), expected);
}

// -70000 and 40000 do not fit in a signed 16-bit integer; cut down to one, 40000 would be reported
// as -25536.
TEST(GameStateReport, WritesEveryVariableInItsForm) {
  Balance = -70000;
  BetUnits = 5;
  WinUnits = 40000;
  HandClass = 7;
  Multiples.items = {1, 2, 3, 4, 6, 9, 25, 50, 9999};
  LowPairName = "Tens";
  SoundOn = true;
  GrayMode = false;
  BackColor = 9;
  ParamLetters = "ST";
  CommandKey = "Q";
  LastKey = 27;
  ResultText = "SORRY, NO WIN";
  ShowResult = true;
  FirstRound = false;
  DealOrder.items = {0, 2, 0, 4, 0, 52, 51, 50, 14, 13, 1};
  HoldFlags.items = {false, true, false, true, false};
  DealPause = true;
  DealDelay = 75;
  MousePresent = true;

  const StateReport expected = {{"Balance", "-70000"},
                                {"BetUnits", "5"},
                                {"WinUnits", "40000"},
                                {"HandClass", "7"},
                                {"Multiples", "1,2,3,4,6,9,25,50,9999"},
                                {"LowPairName", "Tens"},
                                {"SoundOn", "1"},
                                {"GrayMode", "0"},
                                {"BackColor", "9"},
                                {"ParamLetters", "ST"},
                                {"CommandKey", "Q"},
                                {"LastKey", "27"},
                                {"ResultText", "SORRY, NO WIN"},
                                {"ShowResult", "1"},
                                {"FirstRound", "0"},
                                {"DealOrder", "0,2,0,4,0,52,51,50,14,13,1"},
                                {"HoldFlags", "0,1,0,1,0"},
                                {"DealPause", "1"},
                                {"DealDelay", "75"},
                                {"MousePresent", "1"}};
  EXPECT_EQ(FirstPairs(GameStateReport(), expected.size()), expected);
}

TEST(GameStateReport, AddedSectionsFollowInTheOrderAdded) {
  // Positions are counted from this size, so the test does not depend on how many pairs come
  // before its own.
  const std::size_t before = GameStateReport().size();
  // Sections stay for the rest of the program, so what they read must too.
  static int window_count = 2;
  // A static local needs no capture, so the lambda reads the live variable and not a copy of 2.
  AddStateReportSection([] { return StateReport{{"WindowCount", std::to_string(window_count)}}; });
  AddStateReportSection([] { return StateReport{{"PointerX", "10"}, {"PointerY", "20"}}; });
  window_count = 3;  // a section reports the value at the time of the report

  const StateReport report = GameStateReport();
  // One pair from the first section and two from the second. The assertion ends the test on a
  // mismatch, before the indexing below could run past the end.
  ASSERT_EQ(report.size(), before + 3);
  EXPECT_EQ(report[before], (std::pair<std::string, std::string>{"WindowCount", "3"}));
  EXPECT_EQ(report[before + 1].first, "PointerX");
  EXPECT_EQ(report[before + 2], (std::pair<std::string, std::string>{"PointerY", "20"}));
}

TEST(RegisterGameStateReport, TheSessionWritesTheReportAtTheEnd) {
  const test::TempDir dir;
  platform::Options options = test::HeadlessOptions();
  options.state_path = dir.File("state.txt");
  ASSERT_EQ(test::RunHeadless(options,
                              [] {
                                // The values are set after registering, so finding them in the
                                // file shows that the report is built later, not at registration.
                                RegisterGameStateReport();
                                Balance = 123;
                                LowPairName = "Jacks";
                              }),
            0);
  const std::string text = test::ReadFileBytes(options.state_path);
  // The newline closes the value, so a balance of 1234 would not match.
  EXPECT_NE(text.find("Balance=123\n"), std::string::npos) << text;
  EXPECT_NE(text.find("LowPairName=Jacks\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace dealwise
