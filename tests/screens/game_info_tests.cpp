// `dealwise --help` and `--version` answer and end without a window, even
// where there is no display; any other command line is the game's letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_run.h"

namespace dealwise::test {
namespace {

struct InfoRun {
  Finished end;
  std::string out, err;
};

// The program as a desktop would start it (no DEALWISE_* settings, so the
// window is asked for), with no display to open it on.
InfoRun RunWithoutDisplay(const std::vector<std::string>& params) {
  TempDir dir;
  LaunchSpec launch;
  launch.argv = {DEALWISE_PROGRAM};
  launch.argv.insert(launch.argv.end(), params.begin(), params.end());
  launch.unset = {"DEALWISE_*", "DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  launch.cwd = dir.path().string();
  launch.output_path = dir.File("stdout.txt");
  launch.error_path = dir.File("stderr.txt");
  InfoRun run;
  run.end = RunToEnd(launch, kGameRunLimit);
  run.out = ReadFileBytes(dir.File("stdout.txt"));
  run.err = ReadFileBytes(dir.File("stderr.txt"));
  return run;
}

TEST(GameInfo, HelpPrintsTheUsageWithoutAWindow) {
  const InfoRun help = RunWithoutDisplay({"--help"});
  ASSERT_TRUE(help.end.exited && !help.end.timed_out);
  EXPECT_EQ(help.end.code, 0) << help.err;
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("Usage: dealwise [LETTERS]\n", 0), 0u) << help.out;
  for (const char* letter :
       {"  S  sound", "  T  Tens or Better", "  G  a gray table", "  C  the coach"}) {
    EXPECT_NE(help.out.find(letter), std::string::npos) << letter;
  }
  EXPECT_NE(help.out.find("only their first two characters count"), std::string::npos);
  EXPECT_NE(help.out.find("H on the title screen or at the bet prompt opens the help"),
            std::string::npos);

  const InfoRun short_form = RunWithoutDisplay({"-h"});
  EXPECT_EQ(short_form.end.code, 0);
  EXPECT_EQ(short_form.out, help.out);
}

TEST(GameInfo, VersionPrintsTheProjectsVersionWithoutAWindow) {
  const InfoRun run = RunWithoutDisplay({"--version"});
  ASSERT_TRUE(run.end.exited && !run.end.timed_out);
  EXPECT_EQ(run.end.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "dealwise " DEALWISE_VERSION "\n");
}

// The same start without --version does want the window, and so fails here:
// the answer above came without one.
TEST(GameInfo, TheGameItselfNeedsTheDisplay) {
  const InfoRun run = RunWithoutDisplay({});
  ASSERT_TRUE(run.end.exited && !run.end.timed_out);
  EXPECT_EQ(run.end.code, 1) << run.out << run.err;
}

// Only a first parameter that is exactly one of them is an info request;
// everything else goes to the game as its letters, as it always did.
TEST(GameInfo, AnyOtherCommandLineIsTheGamesLetters) {
  const struct {
    std::vector<std::string> params;
    const char* letters;
  } cases[] = {
      {{"S", "--help"}, "S-"}, {{"--HELP"}, "--"}, {{"-H"}, "-H"},
      {{"--versions"}, "--"},  {{"-hs"}, "-H"},    {{"st", "--version"}, "ST"},
  };
  for (const auto& c : cases) {
    GameSetup setup;
    setup.letters = c.params;
    const GameResult run = RunGame("q\n", setup);
    EXPECT_EQ(run.status, 0) << c.letters << ": " << run.stderr_text;
    EXPECT_EQ(run.Get("ParamLetters"), c.letters);
    EXPECT_EQ(run.stdout_text, "");
  }
}

}  // namespace
}  // namespace dealwise::test
