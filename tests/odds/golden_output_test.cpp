// The whole printed output of dealwise-odds for the pay tables players know and
// for some odd ones, byte for byte as kept in golden/: any change to the engine
// that moves one digit of a return, a probability, a variance or a chart shows
// here. The runs are listed in golden/cases.txt; golden/make-golden rewrites
// the files after a deliberate change.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "odds/odds_command.h"
#include "support/case_name.h"

namespace dealwise {
namespace {

using test::PrintTo;

struct GoldenCase {
  std::string name;
  std::vector<std::string> args;
};

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<GoldenCase> ReadCases() {
  std::vector<GoldenCase> cases;
  std::istringstream lines(FileText(std::string(ODDS_GOLDEN_DIR) + "/cases.txt"));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    GoldenCase c;
    words >> c.name;
    for (std::string arg; words >> arg;) c.args.push_back(arg);
    cases.push_back(c);
  }
  return cases;
}

class GoldenOutput : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenOutput, MatchesTheKeptTextByteForByte) {
  const std::string golden =
      FileText(std::string(ODDS_GOLDEN_DIR) + "/" + GetParam().name + ".txt");
  ASSERT_FALSE(golden.empty()) << "no golden text for " << GetParam().name;
  std::ostringstream out, err;
  EXPECT_EQ(RunOdds(GetParam().args, out, err), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(), golden);
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenOutput, testing::ValuesIn(ReadCases()),
                         [](const testing::TestParamInfo<GoldenCase>& run) {
                           return run.param.name;
                         });

// An empty or unread case list would leave nothing above to fail.
TEST(GoldenCases, AreRead) {
  const std::vector<GoldenCase> cases = ReadCases();
  ASSERT_GE(cases.size(), 20u);
  EXPECT_EQ(cases[1].name, "nine_six");
}

}  // namespace
}  // namespace dealwise
