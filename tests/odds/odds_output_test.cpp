// dealwise-odds as a program whose output cannot be written: a full device
// or a closed standard output must give a message and status 1, never a
// silent 0.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace dealwise::test {
namespace {

struct OutputCase {
  const char* name;
  std::string args;
};

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class OddsOutput : public testing::TestWithParam<OutputCase> {
 protected:
  // The status of the program with its output sent as `redirect` says, and
  // what it wrote on standard error.
  int Run(const std::string& redirect, std::string& error_text) {
    const TempDir dir;
    const std::string errors = dir.File("stderr.txt");
    const int status = RunShell(ShellQuote(DEALWISE_ODDS_PROGRAM) + " " + GetParam().args + " " +
                                redirect + " 2>" + ShellQuote(errors));
    error_text = ReadFileBytes(errors);
    return status;
  }
};

TEST_P(OddsOutput, AFullDeviceIsAFailure) {
  std::string error_text;
  EXPECT_EQ(Run("> /dev/full", error_text), 1);
  EXPECT_EQ(error_text,
            "dealwise-odds: the output could not be written: No space left on device\n");
}

TEST_P(OddsOutput, AClosedOutputIsAFailure) {
  std::string error_text;
  EXPECT_EQ(Run(">&-", error_text), 1);
  EXPECT_EQ(error_text, "dealwise-odds: the output could not be written: Bad file descriptor\n");
}

TEST_P(OddsOutput, AWritableOutputStillSucceeds) {
  std::string error_text;
  EXPECT_EQ(Run("> /dev/null", error_text), 0);
  EXPECT_EQ(error_text, "");
}

INSTANTIATE_TEST_SUITE_P(Odds, OddsOutput,
                         testing::Values(OutputCase{"Report", ""},
                                         OutputCase{"Hand", "--hand 'AH KH QH JH 9S'"},
                                         OutputCase{"Strategy", "--strategy"},
                                         OutputCase{"Help", "--help"},
                                         OutputCase{"Version", "--version"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A refused command line writes nothing on standard output, so a closed one
// changes nothing there.
TEST(OddsOutput, ARefusalKeepsItsOwnStatus) {
  EXPECT_EQ(RunShell(ShellQuote(DEALWISE_ODDS_PROGRAM) + " --bogus >&- 2>/dev/null"), 2);
}

}  // namespace
}  // namespace dealwise::test
