// The one way the tests start programs: deadlines, exit statuses and signals,
// the environment a program gets, and where its output goes.
#include "support/child_process.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>

#include "support/temp_dir.h"

namespace dealwise::test {
namespace {

using std::chrono::milliseconds;

LaunchSpec Shell(const std::string& command) {
  LaunchSpec launch;
  launch.argv = {"/bin/sh", "-c", command};
  return launch;
}

TEST(ChildProcess, AProgramPastItsDeadlineIsKilledThere) {
  const auto start = std::chrono::steady_clock::now();
  // exec puts sleep in the shell's place, so the kill reaches sleep itself and leaves no orphan
  // behind.
  const Finished end = RunToEnd(Shell("exec sleep 60"), milliseconds(300));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(end.timed_out);
  EXPECT_FALSE(end.exited);
  EXPECT_EQ(end.code, 9);  // SIGKILL
  // A loose bound: far above the 300 ms deadline for slow machines, yet well below the 60 seconds
  // of the sleep.
  EXPECT_LT(took, std::chrono::seconds(10));
}

// Stuck is told by the program's own processor time, never by the clock: a
// loop is killed once it has used its processor time, a wait for nothing once
// it has used none for a while, and a program that works and ends is left to.
TEST(ChildProcess, AStuckProgramIsKilledAndAWorkingOneLeftToEnd) {
  using std::chrono::seconds;
  ChildProcess looping(Shell("while :; do :; done"));
  const Finished loop = looping.WaitOrKillWhenStuck(seconds(1), milliseconds(600000));
  EXPECT_TRUE(loop.timed_out);
  EXPECT_EQ(loop.code, 9);
  // Killed once it had used its second, not before.
  const rusage& used = looping.Usage();
  const long used_ms = (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000 +
                       (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1000;
  EXPECT_GE(used_ms, 900);

  ChildProcess blocked(Shell("exec sleep 600"));
  const Finished block = blocked.WaitOrKillWhenStuck(seconds(600), milliseconds(500));
  EXPECT_TRUE(block.timed_out);
  EXPECT_EQ(block.code, 9);

  // Counting is work, however slowly a busy machine lets it go.
  ChildProcess working(Shell("i=0; while [ $i -lt 200000 ]; do i=$((i + 1)); done; exit 5"));
  const Finished worked = working.WaitOrKillWhenStuck(seconds(600), milliseconds(600000));
  EXPECT_FALSE(worked.timed_out);
  EXPECT_TRUE(worked.exited);
  EXPECT_EQ(worked.code, 5);
}

TEST(ChildProcess, ExitStatusesAndSignalsAreToldApart) {
  const Finished exited = RunToEnd(Shell("exit 7"), milliseconds(30000));
  EXPECT_FALSE(exited.timed_out);
  EXPECT_TRUE(exited.exited);
  EXPECT_EQ(exited.code, 7);
  // The shell signals itself through $$. Finished gives the bare signal number, 15, where Wait
  // would give 143.
  const Finished killed = RunToEnd(Shell("kill -TERM $$"), milliseconds(30000));
  EXPECT_FALSE(killed.timed_out);
  EXPECT_FALSE(killed.exited);
  EXPECT_EQ(killed.code, 15);
}

TEST(ChildProcess, UnsetNamesAndPrefixesLeaveTheEnvironmentAndSettingsWin) {
  ::setenv("DEALWISE_PROBE_A", "from the test", 1);
  ::setenv("DEALWISE_PROBE_B", "from the test", 1);
  ::setenv("PROBE_KEPT", "kept", 1);
  // ${NAME-none} prints none only for a variable that is not set, so an empty value would show up
  // as different.
  LaunchSpec launch = Shell(
      "echo \"${DEALWISE_PROBE_A-none} ${DEALWISE_PROBE_B-none} ${PROBE_KEPT-none} "
      "${DEALWISE_SET-none}\"");
  launch.unset = {"DEALWISE_*"};
  // DEALWISE_PROBE_B matches the unset prefix and is also set here, which shows that settings are
  // applied after the removal.
  launch.env = {"DEALWISE_SET=given", "DEALWISE_PROBE_B=again"};
  const CapturedRun run = RunCapturing(launch, milliseconds(30000));
  EXPECT_EQ(run.output, "none again kept given\n");
  // Without a star only the exact name goes, so B keeps the test's value. DEALWISE_SET is none
  // again because the earlier setting went to the child alone.
  launch.unset = {"DEALWISE_PROBE_A"};
  launch.env = {};
  EXPECT_EQ(RunCapturing(launch, milliseconds(30000)).output, "none from the test kept none\n");
  ::unsetenv("DEALWISE_PROBE_A");
  ::unsetenv("DEALWISE_PROBE_B");
  ::unsetenv("PROBE_KEPT");
}

TEST(ChildProcess, OutputAndErrorGoWhereTheyAreSent) {
  TempDir dir;
  LaunchSpec launch = Shell("echo out; echo err >&2");
  launch.cwd = dir.path().string();
  launch.output_path = dir.File("out.txt");
  launch.error_path = dir.File("err.txt");
  EXPECT_EQ(RunToEnd(launch, milliseconds(30000)).code, 0);
  EXPECT_EQ(ReadFileBytes(dir.File("out.txt")), "out\n");
  EXPECT_EQ(ReadFileBytes(dir.File("err.txt")), "err\n");
  launch.error_path.clear();
  // The second run truncates out.txt, so the text below comes from this run alone, and both lines
  // survive because the two streams share one offset.
  RunToEnd(launch, milliseconds(30000));
  EXPECT_EQ(ReadFileBytes(dir.File("out.txt")), "out\nerr\n");
}

TEST(ChildProcess, ToolsAndShellCommandsReportFailureAndHangs) {
  EXPECT_EQ(RunTool(Shell("echo fine"), milliseconds(30000)), "fine\n");
  EXPECT_EQ(RunTool(Shell("echo failed; exit 1"), milliseconds(30000)), std::nullopt);
  // A hang gives the same nullopt as a failed exit; RunTool's callers cannot tell them apart.
  EXPECT_EQ(RunTool(Shell("exec sleep 60"), milliseconds(300)), std::nullopt);
  LaunchSpec missing;
  missing.argv = {"/nonexistent/program"};
  EXPECT_EQ(RunTool(missing, milliseconds(30000)), std::nullopt);
  // The same missing program throws here, since RunToEnd lets the exception through that RunTool
  // catches.
  EXPECT_THROW(RunToEnd(missing, milliseconds(30000)), std::runtime_error);
  EXPECT_EQ(RunShell("exit 3"), 3);
  EXPECT_EQ(RunShell("exec sleep 60", milliseconds(300)), -1);
  // The dollar sign stays as it is, because sh expands nothing within single quotes.
  EXPECT_EQ(ShellQuote("it's a $HOME"), "'it'\\''s a $HOME'");
}

}  // namespace
}  // namespace dealwise::test
