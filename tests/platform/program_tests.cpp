// The dealwise program itself, started headless with a script in its own
// process: its exit statuses and the files it leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/game_process.h"
#include "support/read_png.h"
#include "support/stalled_pipe.h"
#include "support/temp_dir.h"

namespace dealwise {
namespace {

using test::ReadFileBytes;

class ProgramRun : public testing::Test {
 protected:
  // Runs the program with the DEALWISE_* variables given (and no others of
  // ours), the script in a file, and its standard error caught.
  int Run(const std::string& script, std::map<std::string, std::string> vars = {}) {
    test::WriteFileBytes(dir_.File("script.txt"), script);
    vars.emplace("DEALWISE_VIDEO", "headless");
    vars.emplace("DEALWISE_INPUT", dir_.File("script.txt"));
    test::LaunchSpec launch;
    launch.argv = {DEALWISE_PROGRAM};
    launch.unset = {"DEALWISE_*"};
    for (const auto& [name, value] : vars) launch.env.push_back(name + "=" + value);
    // The game runs in its own folder, where the build puts its card deck.
    launch.cwd = std::filesystem::path(DEALWISE_PROGRAM).parent_path().string();
    launch.error_path = dir_.File("stderr.txt");
    const test::Finished end = test::RunToEnd(launch, test::kGameRunLimit);
    stderr_text_ = ReadFileBytes(dir_.File("stderr.txt"));
    EXPECT_FALSE(end.timed_out) << "the program still ran at the time limit: " << stderr_text_;
    EXPECT_TRUE(end.exited) << "the program did not exit normally: " << stderr_text_;
    return end.exited ? end.code : -1;
  }

  test::TempDir dir_;
  std::string stderr_text_;
};

TEST_F(ProgramRun, EscEndsItNormallyAndLeavesItsFiles) {
  // A key the title screen refuses, then Esc, which quits there.
  const int status = Run("a wait:250 Esc", {{"DEALWISE_SNAPSHOT", dir_.File("shot.png")},
                                            {"DEALWISE_STATE", dir_.File("state.txt")},
                                            {"DEALWISE_TRACE", dir_.File("trace.txt")}});
  EXPECT_EQ(status, 0) << stderr_text_;
  EXPECT_EQ(stderr_text_, "");
  const auto picture = test::ReadPng(dir_.File("shot.png"));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 640);
  EXPECT_EQ(picture->height, 350);
  // Light blue all over: the palette's 0x55, 0x55, 0xFF.
  EXPECT_EQ(picture->rgb[0], 0x55);
  EXPECT_EQ(picture->rgb[1], 0x55);
  EXPECT_EQ(picture->rgb[2], 0xFF);
  EXPECT_TRUE(std::filesystem::exists(dir_.File("state.txt")));
  EXPECT_TRUE(std::filesystem::exists(dir_.File("trace.txt")));
}

TEST_F(ProgramRun, EndsWithStatus3WhenTheScriptRunsOut) {
  EXPECT_EQ(Run("a b", {{"DEALWISE_SNAPSHOT", dir_.File("shot.png")}}), 3);
  EXPECT_NE(stderr_text_.find("input script ended"), std::string::npos) << stderr_text_;
  EXPECT_TRUE(test::ReadPng(dir_.File("shot.png")).has_value());
}

TEST_F(ProgramRun, RefusesABadTokenWithStatus2BeforeStarting) {
  EXPECT_EQ(Run("a\n\nb hello Esc", {{"DEALWISE_SNAPSHOT", dir_.File("shot.png")}}), 2);
  EXPECT_NE(stderr_text_.find("\"hello\""), std::string::npos) << stderr_text_;
  EXPECT_NE(stderr_text_.find("line 3"), std::string::npos) << stderr_text_;
  EXPECT_FALSE(std::filesystem::exists(dir_.File("shot.png")));
}

TEST_F(ProgramRun, RefusesABadSettingWithStatus2) {
  EXPECT_EQ(Run("Esc", {{"DEALWISE_HEAP", "lots"}}), 2);
  EXPECT_NE(stderr_text_.find("DEALWISE_HEAP"), std::string::npos) << stderr_text_;
  EXPECT_EQ(Run("Esc", {{"DEALWISE_INPUT", dir_.File("no-such-script")}}), 2);
  EXPECT_NE(stderr_text_.find("no-such-script"), std::string::npos) << stderr_text_;
}

// Standard output or error a pipe that is full and never read, opened
// blocking as a shell makes it: the game gives up on the console's lines
// and ends as it would have.
struct StalledConsoleCase {
  const char* name;
  bool stall_error;  // standard error stalls, else standard output
  std::string script;
  int status;
  std::string setting = {};  // one more NAME=value; a bad one refuses the run
};

void PrintTo(const StalledConsoleCase& c, std::ostream* out) { *out << c.name; }

class StalledConsole : public testing::TestWithParam<StalledConsoleCase> {};

TEST_P(StalledConsole, HoldsTheGameUpNoLongerThanItsTimeout) {
  const StalledConsoleCase& c = GetParam();
  const test::TempDir dir;
  const test::StalledPipe pipe(dir.File("console"));
  ASSERT_TRUE(pipe.ready());
  test::WriteFileBytes(dir.File("script.txt"), c.script);
  test::LaunchSpec launch;
  launch.argv = {DEALWISE_PROGRAM, "c"};
  launch.unset = {"DEALWISE_*"};
  launch.env = {"DEALWISE_VIDEO=headless", "DEALWISE_INPUT=" + dir.File("script.txt"),
                "DEALWISE_STATE=" + dir.File("state.txt")};
  if (!c.setting.empty()) launch.env.push_back(c.setting);
  launch.cwd = std::filesystem::path(DEALWISE_PROGRAM).parent_path().string();
  launch.output_path = c.stall_error ? dir.File("stdout.txt") : dir.File("console");
  launch.error_path = c.stall_error ? dir.File("console") : dir.File("stderr.txt");
  // The limit only turns a game that waits for ever into a failure.
  const test::Finished end = test::RunToEnd(launch, std::chrono::seconds(60));
  EXPECT_FALSE(end.timed_out) << "the game was still held up by the pipe";
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.code, c.status);
  // A refused run writes no state.
  if (c.setting.empty()) {
    EXPECT_NE(ReadFileBytes(dir.File("state.txt")).find("Balance="), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Program, StalledConsole,
    testing::Values(StalledConsoleCase{"OutputTheCoachsReport", false, "b q Enter", 0},
                    StalledConsoleCase{"OutputACutOffReport", false, "b 2", 3},
                    StalledConsoleCase{"ErrorTheScriptsEnd", true, "b", 3},
                    StalledConsoleCase{"ErrorABadSetting", true, "Esc", 2, "DEALWISE_HEAP=lots"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The game's own deck may not be an end file: written over at the end, it
// would make the next start fail.
TEST(ProgramEndFiles, TheDeckIsRefusedAsAnEndFile) {
  const test::TempDir dir;
  const std::string game_dir = std::filesystem::path(DEALWISE_PROGRAM).parent_path().string();
  std::filesystem::copy_file(game_dir + "/cardimg.dat", dir.File("cardimg.dat"));
  const std::string deck = ReadFileBytes(dir.File("cardimg.dat"));
  test::WriteFileBytes(dir.File("script.txt"), "Esc");
  test::LaunchSpec launch;
  launch.argv = {DEALWISE_PROGRAM};
  launch.unset = {"DEALWISE_*"};
  launch.env = {"DEALWISE_VIDEO=headless", "DEALWISE_INPUT=script.txt",
                "DEALWISE_STATE=cardimg.dat"};
  launch.cwd = dir.path().string();
  launch.error_path = dir.File("stderr.txt");
  const test::Finished end = test::RunToEnd(launch, test::kGameRunLimit);
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.code, 2);
  EXPECT_NE(ReadFileBytes(dir.File("stderr.txt"))
                .find("DEALWISE_STATE: \"cardimg.dat\" is the card deck \"cardimg.dat\""),
            std::string::npos)
      << ReadFileBytes(dir.File("stderr.txt"));
  EXPECT_TRUE(ReadFileBytes(dir.File("cardimg.dat")) == deck) << "the deck was changed";
}

// On a file system that is full the end files cannot be written: the run
// ends with 2 and leaves no half picture, no empty state file and no
// temporary file. The file system is a small one of the test's own, in a
// mount namespace of its own, so nothing else sees it.
TEST(ProgramEndFiles, AFullFileSystemEndsWith2AndLeavesNoPartOfAFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a file system of the test's own needs root";
  if (test::RunShell("unshare --mount --propagation private true 2>/dev/null") != 0) {
    GTEST_SKIP() << "this machine refuses a mount namespace (unshare --mount)";
  }
  const test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "full");
  const std::string game_dir = std::filesystem::path(DEALWISE_PROGRAM).parent_path().string();
  test::WriteFileBytes(dir.File("script.txt"), "b 1 Enter q");
  const std::string full = dir.File("full");
  // The file system is filled to its last block before the game starts; the
  // listing after the game is what it left.
  const std::string inside =
      "mount -t tmpfs -o size=64k tmpfs " + test::ShellQuote(full) + " && cd " +
      test::ShellQuote(game_dir) + " && { head -c 1048576 /dev/zero > " +
      test::ShellQuote(full + "/filler") + " 2>/dev/null; true; } && " +
      "for v in $(env | grep -o '^DEALWISE_[A-Za-z0-9_]*'); do unset \"$v\"; done; " +
      "DEALWISE_VIDEO=headless DEALWISE_INPUT=" + test::ShellQuote(dir.File("script.txt")) +
      " DEALWISE_SNAPSHOT=" + test::ShellQuote(full + "/shot.png") +
      " DEALWISE_STATE=" + test::ShellQuote(full + "/state.txt") + " " +
      test::ShellQuote(DEALWISE_PROGRAM) + " 2>" + test::ShellQuote(dir.File("stderr.txt")) +
      "; echo $? > " + test::ShellQuote(dir.File("status.txt")) + "; ls -A " +
      test::ShellQuote(full) + " > " + test::ShellQuote(dir.File("left.txt"));
  ASSERT_EQ(
      test::RunShell("unshare --mount --propagation private sh -c " + test::ShellQuote(inside),
                     test::kGameRunLimit),
      0);
  EXPECT_EQ(ReadFileBytes(dir.File("status.txt")), "2\n") << ReadFileBytes(dir.File("stderr.txt"));
  EXPECT_EQ(ReadFileBytes(dir.File("left.txt")), "filler\n");
  const std::string said = ReadFileBytes(dir.File("stderr.txt"));
  EXPECT_NE(said.find("DEALWISE_SNAPSHOT"), std::string::npos) << said;
  EXPECT_NE(said.find("No space left on device"), std::string::npos) << said;
}

// A descriptor of 0 to 2 that the program is started without is taken by
// the first file it opens. The report lines and the messages must not go
// into that file: here the printer file, opened at the start.
struct ClosedDescriptorCase {
  const char* name;
  const char* redirect;  // for sh
};

void PrintTo(const ClosedDescriptorCase& c, std::ostream* out) { *out << c.name; }

class ClosedDescriptor : public testing::TestWithParam<ClosedDescriptorCase> {};

TEST_P(ClosedDescriptor, TakesNothingMeantForItIntoAnotherFile) {
  const test::TempDir dir;
  // The coached run is cut off at the bet prompt: its report goes to standard
  // output and "input script ended" to standard error.
  test::WriteFileBytes(dir.File("script.txt"), "b h F5 Esc");
  const std::string printer = dir.File("printer.txt");
  const std::string game_dir = std::filesystem::path(DEALWISE_PROGRAM).parent_path().string();
  const std::string command =
      "for v in $(env | grep -o '^DEALWISE_[A-Za-z0-9_]*'); do unset \"$v\"; done; cd " +
      test::ShellQuote(game_dir) +
      " && DEALWISE_VIDEO=headless DEALWISE_INPUT=" + test::ShellQuote(dir.File("script.txt")) +
      " DEALWISE_PRINTER=" + test::ShellQuote(printer) + " " + test::ShellQuote(DEALWISE_PROGRAM) +
      " c >/dev/null 2>/dev/null " + GetParam().redirect;
  EXPECT_EQ(test::RunShell(command, test::kGameRunLimit), 3);
  const std::string printed = ReadFileBytes(printer);
  EXPECT_NE(printed.find("(Bottom of Help)"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Dealwise coach"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("input script ended"), std::string::npos) << printed;
}

INSTANTIATE_TEST_SUITE_P(Program, ClosedDescriptor,
                         testing::Values(ClosedDescriptorCase{"Input", "<&-"},
                                         ClosedDescriptorCase{"Output", ">&-"},
                                         ClosedDescriptorCase{"Error", "2>&-"},
                                         ClosedDescriptorCase{"All", "<&- >&- 2>&-"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace dealwise
