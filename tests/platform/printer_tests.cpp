// The printer: a file appended byte for byte, the system spooler given one
// job per wait for input, and destinations that fail without a word.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/console.h"
#include "platform/printer.h"
#include "platform/printer_channel.h"
#include "platform/session_parts.h"
#include "platform/spooler.h"
#include "support/case_name.h"
#include "support/headless_run.h"
#include "support/path_override.h"
#include "support/stalled_pipe.h"
#include "support/temp_dir.h"

namespace dealwise {
namespace {

using test::PrintTo;

using platform::PrinterChannel;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

constexpr char kJobEnd[] = "--end of job--\n";

// A spooler of our own that appends each job to <itself>.out.
std::string MakeFakeSpooler(const TempDir& dir,
                            const std::string& body =
                                "cat >> \"$0.out\"\n"
                                "printf -- '--end of job--\\n' >> \"$0.out\"\n") {
  std::filesystem::create_directories(dir.path() / "bin");
  const std::string path = (dir.path() / "bin" / "lp").string();
  WriteFileBytes(path, "#!/bin/sh\n" + body);
  ::chmod(path.c_str(), 0755);
  return path;
}

// Jobs run on their own: wait (in real time) until the output holds n jobs.
std::string WaitForJobs(const std::string& out_path, int n) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string text;
  while (std::chrono::steady_clock::now() < deadline) {
    text = ReadFileBytes(out_path);
    int jobs = 0;
    for (size_t at = text.find(kJobEnd); at != std::string::npos; at = text.find(kJobEnd, at + 1))
      ++jobs;
    if (jobs >= n) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return text;
}

using test::PathOverride;

platform::Options PrintingTo(const std::string& path, const std::string& script = "") {
  platform::Options options = test::HeadlessOptions(script);
  options.printer_path = path;
  return options;
}

TEST(PrinterFile, LinesAreAppendedExactlyWithCarriageReturnAndLineFeed) {
  TempDir dir;
  const std::string path = dir.File("printout.txt");
  WriteFileBytes(path, "earlier\r\n");
  EXPECT_EQ(test::RunHeadless(PrintingTo(path),
                              [] {
                                PrinterWriteLine(" Dealwise can accept 3 parameters.");
                                PrinterWriteLine(" trailing blanks stay   ");
                                PrinterWriteLine("");
                              }),
            0);
  EXPECT_EQ(test::RunHeadless(PrintingTo(path), [] { PrinterWriteLine("second run"); }), 0);
  EXPECT_EQ(ReadFileBytes(path),
            "earlier\r\n Dealwise can accept 3 parameters.\r\n trailing blanks stay   \r\n\r\n"
            "second run\r\n");
}

TEST(PrinterFile, IsNotCreatedUntilSomethingIsPrinted) {
  TempDir dir;
  const std::string path = dir.File("never.txt");
  EXPECT_EQ(test::RunHeadless(PrintingTo(path), [] {}), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PrinterFile, AFailingDestinationNeitherStopsTheGameNorSaysAnything) {
  TempDir dir;
  WriteFileBytes(dir.File("plain"), "x");
  for (const std::string& path : {std::string("/dev/full"), dir.File("missing-dir/out.txt"),
                                  dir.File("plain/out.txt"), dir.path().string()}) {
    int lines_after = 0;
    const auto result = test::RunHeadlessCapturing(PrintingTo(path, "Esc"), [&] {
      for (int i = 0; i < 100; ++i) PrinterWriteLine(std::string(34, 'x'));
      lines_after = ReadKey();
    });
    EXPECT_EQ(result.exit_code, 0) << path;
    EXPECT_EQ(result.stderr_text, "") << path;
    EXPECT_EQ(lines_after, 27) << path;  // the game went on to read its key
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing-dir")));
  EXPECT_EQ(ReadFileBytes(dir.File("plain")), "x");
}

TEST(Spooler, EachHandOverIsOneJob) {
  TempDir dir;
  const std::string lp = MakeFakeSpooler(dir);
  {
    PrinterChannel channel(std::nullopt, lp);
    channel.WriteLine("line 1");
    channel.WriteLine("line 2");
    channel.HandOver();
    channel.HandOver();  // nothing new: no empty job
    ASSERT_NE(WaitForJobs(lp + ".out", 1), "");
    channel.WriteLine("line 3");
  }  // the end of the run hands over the rest
  EXPECT_EQ(WaitForJobs(lp + ".out", 2),
            std::string("line 1\r\nline 2\r\n") + kJobEnd + "line 3\r\n" + kJobEnd);
}

TEST(Spooler, TheRunHandsTheJobOverWhenItNextWaitsForInput) {
  TempDir dir;
  const std::string lp = MakeFakeSpooler(dir);
  // Ours comes first; the rest of the path is still there for the shell's tools.
  PathOverride path(dir.File("bin") + ":" + std::getenv("PATH"));
  std::string seen_at_wait;
  EXPECT_EQ(test::RunHeadless("a",
                              [&] {
                                PrinterWriteLine("help line 1");
                                PrinterWriteLine("help line 2");
                                EXPECT_EQ(ReadFileBytes(lp + ".out"), "");  // still collected
                                KeyPressed();
                                seen_at_wait = WaitForJobs(lp + ".out", 1);
                                ReadKey();
                                PrinterWriteLine("at the end");
                              }),
            0);
  EXPECT_EQ(seen_at_wait, std::string("help line 1\r\nhelp line 2\r\n") + kJobEnd);
  EXPECT_EQ(WaitForJobs(lp + ".out", 2),
            std::string("help line 1\r\nhelp line 2\r\n") + kJobEnd + "at the end\r\n" + kJobEnd);
}

TEST(Spooler, AJobThatDoesNotReadNeverHoldsTheGameLong) {
  TempDir dir;
  const std::string big(1 << 20, 'p');
  // A job that ends at once breaks the pipe (or, on a slow day, is still
  // starting when the budget runs out); one that never reads always uses up
  // the budget.
  const struct {
    const char* body;
    int fewest_run_out;
  } jobs[] = {{"exit 0\n", 0}, {"exec sleep 60\n", 1}};
  for (const auto& job : jobs) {
    const std::string lp = MakeFakeSpooler(dir, job.body);
    const auto start = std::chrono::steady_clock::now();
    int budgets_run_out = 0;
    {
      PrinterChannel channel(std::nullopt, lp);
      channel.WriteLine(big);  // far more than a pipe holds
      channel.HandOver();
      budgets_run_out = channel.budgets_run_out();
    }
    const auto took = std::chrono::steady_clock::now() - start;
    // The process is still here (no SIGPIPE), the print ran out of budget
    // once at most, and nobody waited for the job that never ends (a
    // deadline far below its minute, only to catch that).
    EXPECT_GE(budgets_run_out, job.fewest_run_out) << job.body;
    EXPECT_LE(budgets_run_out, 1) << job.body;
    EXPECT_LT(took, std::chrono::seconds(30)) << job.body;
  }
}

TEST(Spooler, IsLookedUpOnThePath) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "a");
  std::filesystem::create_directories(dir.path() / "b");
  std::filesystem::create_directories(dir.path() / "c" / "lp");  // a directory is not a program
  WriteFileBytes(dir.File("a/lp"), "not executable");
  const std::string real = MakeFakeSpooler(dir);
  const std::string a = dir.File("a"), b = dir.File("b"), c = dir.File("c"), bin = dir.File("bin");

  EXPECT_EQ(platform::FindProgramOnPath("lp", a + ":" + c + ":" + b + ":" + bin), real);
  EXPECT_EQ(platform::FindProgramOnPath("lp", a + ":" + b), std::nullopt);
  EXPECT_EQ(platform::FindProgramOnPath("lp", ""), std::nullopt);
  EXPECT_EQ(platform::FindProgramOnPath("bin/lp", dir.path().string()), std::nullopt);
  {
    PathOverride path(a + ":" + bin);
    EXPECT_EQ(platform::SystemSpooler(), real);
  }
  {
    PathOverride path(b);
    EXPECT_EQ(platform::SystemSpooler(), std::nullopt);
  }
}

// ---- A printer that stalls ----

int OpenDescriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++n;
  return n;
}

struct StallCase {
  const char* name;
  bool spooler;  // otherwise a named pipe that is never read
};

class StalledPrinter : public testing::TestWithParam<StallCase> {};

// Thirty prints of a long text (F5 thirty times) to a printer that never
// reads: each print gives up once, when its budget runs out, and drops the
// rest of its lines rather than waiting for each; the end of the run does not
// wait for the printer either, and nothing is left open. What a print costs
// in time is the budget's business; the count is what shows it held.
TEST_P(StalledPrinter, EachPrintGivesUpOnceWhenItsBudgetRunsOut) {
  using Clock = std::chrono::steady_clock;
  TempDir dir;
  const std::string fifo = dir.File("printer");
  const test::StalledPipe pipe(fifo);
  ASSERT_TRUE(pipe.ready());
  std::optional<PathOverride> path;
  platform::Options options = PrintingTo(fifo, "x");
  if (GetParam().spooler) {
    // A job that never reads nor ends while the test runs.
    MakeFakeSpooler(dir, "exec sleep 60\n");
    path.emplace(dir.File("bin") + ":" + std::getenv("PATH"));
    options.printer_path.reset();
  }

  const int descriptors_before = OpenDescriptors();
  std::vector<int> run_out;
  Clock::time_point body_end;
  const int code = test::RunHeadless(options, [&] {
    for (int press = 0; press < 30; ++press) {
      // More than a pipe holds, so that the spooler's job is stalled too.
      for (int line = 0; line < 100; ++line) PrinterWriteLine(std::string(1000, 'h'));
      KeyPressed();  // the viewer waits for its next key: the print is over
      run_out.push_back(platform::ActiveParts().printer.budgets_run_out());
    }
    body_end = Clock::now();
  });
  const Clock::duration end_of_run = Clock::now() - body_end;
  EXPECT_EQ(code, 0);
  ASSERT_EQ(run_out.size(), 30u);
  for (size_t press = 0; press < run_out.size(); ++press)
    EXPECT_EQ(run_out[press], static_cast<int>(press) + 1) << "after print " << press + 1;
  // Waiting for a job would take its minute; the deadline only catches that.
  EXPECT_LT(end_of_run, std::chrono::seconds(30));
  EXPECT_EQ(OpenDescriptors(), descriptors_before);
  std::cout << GetParam().name << ": the end of the run took "
            << std::chrono::duration_cast<std::chrono::milliseconds>(end_of_run).count() << " ms\n";
}

INSTANTIATE_TEST_SUITE_P(Printer, StalledPrinter,
                         testing::Values(StallCase{"NamedPipe", false}, StallCase{"Spooler", true}),
                         test::CaseName);

TEST(Spooler, WithoutOneTheLinesAreDroppedQuietly) {
  TempDir dir;
  PathOverride path(dir.path().string());
  const auto result = test::RunHeadlessCapturing(test::HeadlessOptions(), [] {
    for (int i = 0; i < 100; ++i) PrinterWriteLine("dropped");
  });
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.stderr_text, "");
}

}  // namespace
}  // namespace dealwise
