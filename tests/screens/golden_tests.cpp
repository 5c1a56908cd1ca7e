// Whole screens of the real program, run headless, compared pixel for pixel
// with checked-in pictures: they catch the stray pixels that probes of
// chosen coordinates never look at.
//
// A change meant to alter a screen rewrites the pictures on purpose:
//   DEALWISE_UPDATE_GOLDEN=1 ctest --test-dir BUILD -R golden_tests
// then look at tests/screens/golden/*.png before committing them. On a
// mismatch the screen as drawn is left as NAME-actual.png in the build's
// tests/screens folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "game_run.h"
#include "support/case_name.h"
#include "support/read_png.h"

namespace dealwise::test {
namespace {

using test::PrintTo;

struct GoldenCase {
  const char* name;
  std::string script;  // ends while the screen to compare waits for input
  std::vector<std::string> letters = {};
};

const std::vector<GoldenCase> kScreens = {
    {"title", ""},
    {"prompt_blue", "b"},
    {"prompt_gray", "b", {"G"}},
    {"hold_selection", "b 1"},
    // This wait deals three of a kind; all five held, it pays.
    {"won_round", "b wait:490 1 1 2 3 4 5 Enter"},
    {"help_page", "h PgDn"},
    {"editor", "b p"},
};

bool UpdateRequested() {
  const char* flag = std::getenv("DEALWISE_UPDATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

class Golden : public testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, ScreenMatchesItsPicture) {
  const GoldenCase& c = GetParam();
  TempDir dir;
  const GameResult run =
      RunGame(c.script, {.letters = c.letters, .keep_screen = dir.File("shot.png")});
  ASSERT_EQ(run.status, 3) << "the script must end while the screen waits: " << run.stderr_text;
  ASSERT_TRUE(run.screen.has_value()) << "no screen picture";
  if (std::string(c.name) == "won_round") {
    EXPECT_GT(run.Int("HandClass"), 1) << "the round the picture shows was not won";
    EXPECT_GT(run.Int("WinUnits"), 0);
  }

  const std::string golden = std::string(GOLDEN_DIR) + "/" + c.name + ".png";
  const std::string actual = std::string(ACTUAL_DIR) + "/" + c.name + "-actual.png";
  if (UpdateRequested()) {
    std::filesystem::copy_file(dir.File("shot.png"), golden,
                               std::filesystem::copy_options::overwrite_existing);
    GTEST_SKIP() << "rewrote " << golden << " (DEALWISE_UPDATE_GOLDEN=1)";
  }

  const auto want = ReadPng(golden);
  ASSERT_TRUE(want.has_value()) << "cannot read " << golden
                                << "; DEALWISE_UPDATE_GOLDEN=1 writes it";
  const auto got = ReadPng(dir.File("shot.png"));
  ASSERT_TRUE(got.has_value());
  ASSERT_EQ(got->width, want->width);
  ASSERT_EQ(got->height, want->height);
  int differing = 0, first_x = -1, first_y = -1;
  for (int i = 0; i < got->width * got->height; ++i) {
    const size_t at = static_cast<size_t>(i) * 3;
    if (got->rgb[at] != want->rgb[at] || got->rgb[at + 1] != want->rgb[at + 1] ||
        got->rgb[at + 2] != want->rgb[at + 2]) {
      if (differing++ == 0) first_x = i % got->width, first_y = i / got->width;
    }
  }
  if (differing > 0) {
    std::filesystem::copy_file(dir.File("shot.png"), actual,
                               std::filesystem::copy_options::overwrite_existing);
  }
  EXPECT_EQ(differing, 0) << "pixels differ from " << golden << ", the first at (" << first_x
                          << ", " << first_y << "); the screen as drawn is " << actual;
}

INSTANTIATE_TEST_SUITE_P(Screens, Golden, testing::ValuesIn(kScreens), test::CaseName);

}  // namespace
}  // namespace dealwise::test
