// A run from start to end: its exit status for every way it can end, the end
// files written at each of them, and entering the graphics mode.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/console.h"
#include "platform/graph/graph.h"
#include "platform/graph/palette.h"
#include "platform/runtime.h"
#include "platform/session.h"
#include "platform/video.h"
#include "support/case_name.h"
#include "support/forked_check.h"
#include "support/headless_run.h"
#include "support/read_png.h"
#include "support/temp_dir.h"

namespace dealwise {
namespace {

using test::PrintTo;

using test::ReadFileBytes;

// Runs whole sessions and checks how they end: the status, the message on standard error, and the
// snapshot, state and trace files named in the options. EndFiles puts those files in a temporary
// folder, Body leaves a known picture and trace before ending in the way a test picks, and
// ExpectAllWritten checks all three files. The status is 0 for a normal end, Halt's own code, 1
// for an escaped exception, 2 for a setting refused before the body runs, and 3 when the script
// runs out. The last tests cover the single active session and entering the graphics mode, with
// and without a display.
class EndFiles : public testing::Test {
 protected:
  void SetUp() override {
    options_ = test::HeadlessOptions("Esc");
    options_.snapshot_path = dir_.File("shot.png");
    options_.state_path = dir_.File("state.txt");
    options_.trace_path = dir_.File("trace.txt");
    // The trace file is expected in full even with this off, so writing it must not depend on
    // keep_trace.
    options_.keep_trace = false;
    // The pairs come out as Name=value lines in the order given here.
    platform::SetStateReporter([] {
      return platform::StateReport{{"Balance", "-3"}, {"ResultText", "SORRY, NO WIN"}};
    });
  }
  // The reporter is set outside any session and outlasts the run, so it has to be removed or later
  // tests would inherit it.
  void TearDown() override { platform::SetStateReporter(nullptr); }

  // Draws a picture we can recognise, sounds a tone, then ends as told.
  static void Body(const std::function<void()>& end) {
    int16_t driver = EGA, mode = EGAHi;
    InitGraph(driver, mode, "");
    SetFillStyle(SolidFill, LightBlue);
    Bar(0, 0, 639, 349);
    SetFillStyle(SolidFill, Yellow);
    // Bar includes both corners, so equal corners paint exactly one pixel. Its x and y differ, so
    // swapped coordinates would be noticed.
    Bar(10, 20, 10, 20);
    Sound(500);
    // Moves the virtual clock from 0 to 5, which is why the trace stamps nosound with 5.
    Delay(5);
    NoSound();
    end();
  }

  void ExpectAllWritten() {
    const auto picture = test::ReadPng(options_.snapshot_path);
    // A failed ASSERT returns from this helper only, not from the calling test, so the tests call
    // the helper last.
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 350);
    auto rgb_at = [&](int x, int y) {
      // Three bytes per pixel, rows of 640 without padding: (10, 20) starts at (20 * 640 + 10) * 3
      // = 38430.
      const size_t i = (static_cast<size_t>(y) * 640 + x) * 3;
      return std::tuple(picture->rgb[i], picture->rgb[i + 1], picture->rgb[i + 2]);
    };
    const auto light_blue = platform::kEgaPalette[LightBlue];
    const auto yellow = platform::kEgaPalette[Yellow];
    EXPECT_EQ(rgb_at(0, 0), std::tuple(light_blue.r, light_blue.g, light_blue.b));
    EXPECT_EQ(rgb_at(639, 349), std::tuple(light_blue.r, light_blue.g, light_blue.b));
    EXPECT_EQ(rgb_at(10, 20), std::tuple(yellow.r, yellow.g, yellow.b));
    EXPECT_EQ(ReadFileBytes(options_.state_path), "Balance=-3\nResultText=SORRY, NO WIN\n");
    // The first number is the virtual time at which the call began, so the delay is stamped 0 and
    // not 5.
    EXPECT_EQ(ReadFileBytes(options_.trace_path), "0 sound 500\n0 delay 5\n5 nosound\n");
  }

  test::TempDir dir_;
  platform::Options options_;
};

TEST_F(EndFiles, AreWrittenAfterANormalEnd) {
  // ReadKey takes the Esc of the script, so the body returns by itself before the script can run
  // out.
  EXPECT_EQ(test::RunHeadless(options_, [] { Body([] { ReadKey(); }); }), 0);
  ExpectAllWritten();
}

TEST_F(EndFiles, AreWrittenWhenTheGameHalts) {
  EXPECT_EQ(test::RunHeadless(options_, [] { Body([] { Halt(7); }); }), 7);
  ExpectAllWritten();
}

TEST_F(EndFiles, AreWrittenWhenTheScriptEnds) {
  // An empty script is still a script: the first ReadKey finds nothing to return and ends the run
  // from inside the call.
  options_.input_text = "";
  EXPECT_EQ(test::RunHeadless(options_, [] { Body([] { ReadKey(); }); }), 3);
  ExpectAllWritten();
}

TEST_F(EndFiles, AreWrittenAfterAFatalError) {
  const auto result = test::RunHeadlessCapturing(
      options_, [] { Body([] { throw std::runtime_error("the deck is on fire"); }); });
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.stderr_text.find("the deck is on fire"), std::string::npos);
  ExpectAllWritten();
}

TEST_F(EndFiles, WithoutAStateReporterTheStateFileIsEmpty) {
  platform::SetStateReporter(nullptr);
  // Old content shows that the file is emptied even when there is nothing to report, not just left
  // alone.
  test::WriteFileBytes(options_.state_path, "stale=1\n");
  EXPECT_EQ(test::RunHeadless(options_, [] {}), 0);
  EXPECT_TRUE(std::filesystem::exists(options_.state_path));
  EXPECT_EQ(ReadFileBytes(options_.state_path), "");
}

// A write that fails at the end (here: past a file-size limit, as on a full
// disk) is reported, the run ends with status 2, a file this run made is not
// left half written, one that was there keeps what it held, and the other
// files are written.
TEST_F(EndFiles, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas) {
  const size_t trace_bytes = std::string("0 sound 500\n0 delay 5\n5 nosound\n").size();
  test::WriteFileBytes(options_.state_path, "stale=1\n");
  const int seen = test::RunInChild(
      [&] {
        // Standard error into a pipe: a file for it would be cut by the limit too.
        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0 || ::dup2(pipe_ends[1], 2) < 0) return 100;
        const int exit_code = test::RunHeadless(options_, [] { Body([] { Halt(5); }); });
        ::close(2);
        ::close(pipe_ends[1]);
        std::string said(4096, '\0');
        const ssize_t n = ::read(pipe_ends[0], said.data(), said.size());
        said.resize(n > 0 ? static_cast<size_t>(n) : 0);
        int wrong = 0;
        if (exit_code != 2) wrong |= 1;
        if (said.find("DEALWISE_SNAPSHOT") == std::string::npos) wrong |= 2;
        if (said.find("DEALWISE_STATE") == std::string::npos) wrong |= 4;
        if (ReadFileBytes(options_.trace_path) != "0 sound 500\n0 delay 5\n5 nosound\n") wrong |= 8;
        if (std::filesystem::exists(options_.snapshot_path)) wrong |= 16;
        if (ReadFileBytes(options_.state_path) != "stale=1\n") wrong |= 32;
        if (std::distance(std::filesystem::directory_iterator(dir_.path()),
                          std::filesystem::directory_iterator()) != 2) {
          wrong |= 64;
        }
        return wrong;
      },
      [&] {
        // Room for the trace, not for the state or the picture; a write past
        // the limit then fails instead of raising a signal.
        const rlimit limit{trace_bytes + 1, trace_bytes + 1};
        ::signal(SIGXFSZ, SIG_IGN);
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? 0 : 100;
      });
  EXPECT_EQ(seen, 0) << "1: status, 2: snapshot not reported, 4: state not reported, 8: trace, "
                        "16: a half picture left, 32: the old state lost, 64: files left over";
}

// An end file is replaced whole: the new file keeps the old one's
// permissions, and a link to it stays a link with the new contents behind it.
TEST_F(EndFiles, ReplaceTheFileBehindALinkAndKeepItsPermissions) {
  test::WriteFileBytes(dir_.File("real-state.txt"), "stale=1\n");
  ASSERT_EQ(::chmod(dir_.File("real-state.txt").c_str(), 0640), 0);
  std::filesystem::create_symlink(dir_.File("real-state.txt"), options_.state_path);
  EXPECT_EQ(test::RunHeadless(options_, [] { Body([] { ReadKey(); }); }), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(options_.state_path));
  EXPECT_EQ(ReadFileBytes(dir_.File("real-state.txt")), "Balance=-3\nResultText=SORRY, NO WIN\n");
  struct stat st {};
  ASSERT_EQ(::stat(dir_.File("real-state.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// An end file that is the same file as something the run reads, or as
// another end file, would destroy it at the end: the run is refused at once.
struct SameFileCase {
  const char* name;
  std::string platform::Options::*end_file;
  const char* variable;
  const char* end_name;  // the end file's name in the test's folder
  const char* kept;      // what the message calls the file it is
};
void PrintTo(const SameFileCase& c, std::ostream* out) { *out << c.name; }

class SameFileAsAnInput : public EndFiles, public testing::WithParamInterface<SameFileCase> {
 protected:
  void SetUp() override {
    EndFiles::SetUp();
    options_ = test::HeadlessOptions();
    options_.input_text.reset();
    options_.input_path = dir_.File("script.txt");
    options_.printer_path = dir_.File("printer.txt");
    test::WriteFileBytes(dir_.File("script.txt"), "Esc");
    test::WriteFileBytes(dir_.File("printer.txt"), "printed\n");
    test::WriteFileBytes(dir_.File("cardimg.dat"), "the deck");
    test::WriteFileBytes(dir_.File("shot.png"), "an old picture");
    std::filesystem::create_symlink(dir_.File("script.txt"), dir_.File("link-to-script"));
    std::filesystem::create_hard_link(dir_.File("printer.txt"), dir_.File("printer-again"));
    std::filesystem::create_symlink(dir_.File("shot.png"), dir_.File("link-to-shot"));
    platform::SetGameInputs([this] { return std::vector<std::string>{dir_.File("cardimg.dat")}; });
  }
  void TearDown() override {
    platform::SetGameInputs(nullptr);
    EndFiles::TearDown();
  }
};

TEST_P(SameFileAsAnInput, IsRefusedAndNothingIsWritten) {
  const SameFileCase& c = GetParam();
  options_.snapshot_path = dir_.File("shot.png");
  options_.*c.end_file = dir_.File(c.end_name);
  bool ran = false;
  const auto result = test::RunHeadlessCapturing(options_, [&] { ran = true; });
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_FALSE(ran);
  EXPECT_NE(result.stderr_text.find(std::string(c.variable) + ": \"" + dir_.File(c.end_name) +
                                    "\" is " + c.kept),
            std::string::npos)
      << result.stderr_text;
  EXPECT_NE(result.stderr_text.find("an end file must be a file of its own"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(dir_.File("script.txt")), "Esc");
  EXPECT_EQ(ReadFileBytes(dir_.File("printer.txt")), "printed\n");
  EXPECT_EQ(ReadFileBytes(dir_.File("cardimg.dat")), "the deck");
  EXPECT_EQ(ReadFileBytes(dir_.File("shot.png")), "an old picture");
}

INSTANTIATE_TEST_SUITE_P(
    RunSetup, SameFileAsAnInput,
    testing::Values(SameFileCase{"StateTheScript", &platform::Options::state_path, "DEALWISE_STATE",
                                 "script.txt", "the input script"},
                    SameFileCase{"TraceTheScriptByALink", &platform::Options::trace_path,
                                 "DEALWISE_TRACE", "link-to-script", "the input script"},
                    SameFileCase{"StateThePrinterFileByAHardLink", &platform::Options::state_path,
                                 "DEALWISE_STATE", "printer-again", "the printer file"},
                    SameFileCase{"TraceTheDeck", &platform::Options::trace_path, "DEALWISE_TRACE",
                                 "cardimg.dat", "the card deck"},
                    SameFileCase{"StateTheSnapshot", &platform::Options::state_path,
                                 "DEALWISE_STATE", "shot.png", "the DEALWISE_SNAPSHOT file"},
                    SameFileCase{"TraceTheSnapshotByALink", &platform::Options::trace_path,
                                 "DEALWISE_TRACE", "link-to-shot", "the DEALWISE_SNAPSHOT file"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A printer file that is not there yet is made by the first print; an end
// file of the same name, made at the start, would be it. The file the run
// made for the end file goes again.
TEST_F(EndFiles, AnEndFileNamedAsAPrinterFileNotYetMadeIsRefused) {
  options_.printer_path = dir_.File("out.txt");
  options_.state_path = dir_.File("out.txt");
  const auto result = test::RunHeadlessCapturing(options_, [] {});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.stderr_text.find("is the printer file"), std::string::npos)
      << result.stderr_text;
  for (const char* made : {"out.txt", "shot.png", "trace.txt"}) {
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / made)) << made;
  }
}

struct RefusedFileCase {
  const char* name;
  std::string platform::Options::*path;
  std::string variable;
  std::string target;  // under the test's folder unless absolute
};

// Taking the EndFiles set-up gives a case three usable paths, of which it spoils one.
class RefusedEndFile : public EndFiles, public testing::WithParamInterface<RefusedFileCase> {};

// A name for an end file that is no regular file, or cannot be made as one,
// stops the run before it starts: the setting named, status 2, no waiting on
// a pipe nobody reads, and none of the other end files left behind.
TEST_P(RefusedEndFile, StopsTheRunBeforeItStarts) {
  const RefusedFileCase& c = GetParam();
  // The pipe and the folder are made for every case, whether its target uses them or not. With no
  // reader, an ordinary open of the pipe for writing would block.
  ASSERT_EQ(::mkfifo(dir_.File("pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(dir_.path() / "folder");
  const std::string target = c.target[0] == '/' ? c.target : dir_.File(c.target);
  // Reads as options_.*(c.path). The other two paths stay valid, so the loop below can tell
  // whether a refused run leaves their files behind.
  options_.*c.path = target;
  bool ran = false;
  const auto result = test::RunHeadlessCapturing(options_, [&] { ran = true; });
  EXPECT_EQ(result.exit_code, 2);
  // The status alone would not prove this, since a body can also end with 2 through Halt.
  EXPECT_FALSE(ran);
  EXPECT_NE(result.stderr_text.find(c.variable + ": cannot write \"" + target + "\""),
            std::string::npos)
      << result.stderr_text;
  for (const char* made : {"shot.png", "state.txt", "trace.txt"}) {
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / made)) << made;
  }
}

INSTANTIATE_TEST_SUITE_P(
    RunSetup, RefusedEndFile,
    testing::Values(RefusedFileCase{"SnapshotInAMissingFolder", &platform::Options::snapshot_path,
                                    "DEALWISE_SNAPSHOT", "no-such-folder/shot.png"},
                    RefusedFileCase{"SnapshotAFolder", &platform::Options::snapshot_path,
                                    "DEALWISE_SNAPSHOT", "folder"},
                    RefusedFileCase{"StateADevice", &platform::Options::state_path,
                                    "DEALWISE_STATE", "/dev/full"},
                    RefusedFileCase{"StateAPipeNobodyReads", &platform::Options::state_path,
                                    "DEALWISE_STATE", "pipe"},
                    RefusedFileCase{"TraceAPipeNobodyReads", &platform::Options::trace_path,
                                    "DEALWISE_TRACE", "pipe"}),
    test::CaseName);

// A pipe with a reader is no file either, and is refused without a write.
TEST_F(EndFiles, APipeWithAReaderIsRefusedToo) {
  ASSERT_EQ(::mkfifo(dir_.File("pipe").c_str(), 0600), 0);
  // O_NONBLOCK lets the reading end open at once although nobody writes yet. It must be open
  // before the run: with a reader present, opening the pipe for writing would succeed, so only a
  // check of the file type can refuse it.
  const int reader = ::open(dir_.File("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  options_.state_path = dir_.File("pipe");
  const auto result = test::RunHeadlessCapturing(options_, [] {});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.stderr_text.find("is not a regular file"), std::string::npos)
      << result.stderr_text;
  char byte = 0;
  // A read of 0 means that no writer is left and -1 that nothing is waiting; only 1 would mean
  // that a byte got through.
  EXPECT_LE(::read(reader, &byte, 1), 0) << "something was written to the pipe";
  ::close(reader);
}

TEST(RunSetup, ABadScriptStopsTheRunBeforeItStarts) {
  bool ran = false;
  // The valid Esc comes first, so the whole script must be checked before the body starts. The bad
  // token follows a line break and indentation, which tests the line count as well.
  const auto result =
      test::RunHeadlessCapturing(test::HeadlessOptions("Esc\n  Enter bogus"), [&] { ran = true; });
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_FALSE(ran);
  EXPECT_NE(result.stderr_text.find("\"bogus\""), std::string::npos) << result.stderr_text;
  EXPECT_NE(result.stderr_text.find("line 2"), std::string::npos) << result.stderr_text;
}

struct RefusedScriptCase {
  const char* name;
  std::string path;  // under the test's folder unless absolute
  std::string reason;
};

class RefusedScript : public testing::TestWithParam<RefusedScriptCase> {};

// An input script must be a regular file of sensible size: a pipe nobody
// writes to is not waited on, a device is not read without end.
TEST_P(RefusedScript, StopsTheRunBeforeItStarts) {
  const RefusedScriptCase& c = GetParam();
  test::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.path() / "folder");
  // 4194305 bytes, one more than allowed. Spaces hold no bad token, so only the size can be the
  // cause of the refusal.
  test::WriteFileBytes(dir.File("huge.txt"), std::string((4u << 20) + 1, ' '));
  const std::string path = c.path[0] == '/' ? c.path : dir.File(c.path);
  // Should the run ever wait on the pipe, a writer comes by after a while,
  // so that the test fails instead of hanging.
  std::atomic<bool> done = false;
  // Looks at done every 10 ms for about 3 seconds, so a run that refuses promptly never meets this
  // writer.
  std::thread releaser([&] {
    for (int i = 0; i < 300 && !done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done) return;
    // Without a reader this open fails at once instead of blocking. If the run is waiting on the
    // pipe, opening and closing it gives the run an end of file.
    const int fd = ::open(dir.File("pipe").c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  platform::Options options = test::HeadlessOptions();
  // Clears the script text held in the options, so that the script has to come from input_path.
  options.input_text.reset();
  options.input_path = path;
  bool ran = false;
  const auto result = test::RunHeadlessCapturing(options, [&] { ran = true; });
  // Must come before the join, or the thread would sleep out its full 3 seconds in every case.
  done = true;
  releaser.join();
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_FALSE(ran);
  EXPECT_NE(result.stderr_text.find("DEALWISE_INPUT: cannot read \"" + path + "\": " + c.reason),
            std::string::npos)
      << result.stderr_text;
}

INSTANTIATE_TEST_SUITE_P(
    RunSetup, RefusedScript,
    testing::Values(RefusedScriptCase{"APipe", "pipe", "is not a regular file"},
                    RefusedScriptCase{"EndlessDevice", "/dev/zero", "is not a regular file"},
                    RefusedScriptCase{"AFolder", "folder", "is not a regular file"},
                    RefusedScriptCase{"Missing", "no-such-script", "No such file or directory"},
                    RefusedScriptCase{"TooLong", "huge.txt",
                                      "an input script may hold at most 4194304 bytes"}),
    test::CaseName);

TEST(RunSetup, OneSessionAtATime) {
  EXPECT_EQ(test::RunHeadless("",
                              [] {
                                EXPECT_TRUE(platform::HasActiveSession());
                                // The run around this lambda already holds the session. The
                                // refused second one must leave it working, as the status 0 of the
                                // outer run confirms.
                                EXPECT_THROW(platform::Session(test::HeadlessOptions()),
                                             std::logic_error);
                              }),
            0);
  // The session is given up when the run returns, otherwise the next test in this process could
  // not start one.
  EXPECT_FALSE(platform::HasActiveSession());
}

TEST(Video, HeadlessGraphicsStartsFromACleanKernel) {
  EXPECT_EQ(test::RunHeadless("",
                              [] {
                                // Colour and pixel are set before any graphics mode is entered.
                                // InitGraph has to discard both: the pixel reads 0 again and the
                                // colour is White.
                                SetColor(Red);
                                PutPixel(5, 5, Red);
                                int16_t graph_driver = EGA, mode = EGAHi;
                                InitGraph(graph_driver, mode, "");
                                EXPECT_EQ(GraphResult(), grOk);
                                EXPECT_EQ(GetPixel(5, 5), 0);
                                EXPECT_EQ(GetColor(), White);
                                // The largest coordinates are one less than the 640 by 350 size,
                                // since counting starts at 0.
                                EXPECT_EQ(GetMaxX(), 639);
                                EXPECT_EQ(GetMaxY(), 349);
                                CloseGraph();
                              }),
            0);
}

TEST(Video, AnUnknownModeIsNotDetectedAndTheResultIsReadOnce) {
  EXPECT_EQ(test::RunHeadless("",
                              [] {
                                int16_t driver = 9, mode = 0;
                                InitGraph(driver, mode, "");
                                // Reading the result resets it to grOk, so code that needs it
                                // twice must keep a copy.
                                EXPECT_EQ(GraphResult(), grNotDetected);
                                EXPECT_EQ(GraphResult(), grOk);
                              }),
            0);
}

}  // namespace
}  // namespace dealwise

namespace dealwise {
namespace {

// Takes a variable out of the environment for one test.
class WithoutVariable {
 public:
  // Keeps the pointer and not a copy of the name, so the name must outlive the object; string
  // literals do. The value is copied before unsetenv, which may invalidate what getenv returned.
  explicit WithoutVariable(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    ::unsetenv(name);
  }
  // Runs on an early return such as GTEST_SKIP too. A variable that was not set stays unset, while
  // one set to an empty string gets that back, because old_ tells the two apart.
  ~WithoutVariable() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Video, WithoutADisplayTheWindowIsNotDetected) {
  // Removing the two display variables is not enough: SDL_VIDEODRIVER can name a driver that needs
  // no display, and the window would then open.
  WithoutVariable display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  platform::Options options = test::HeadlessOptions();
  options.video = platform::VideoKind::Window;
  // Declared outside the lambda because GTEST_SKIP returns only from the function it stands in, so
  // the choice to skip has to be made in the test itself. 99 shows whether the body ever got as
  // far as GraphResult.
  int16_t result = 99;
  // The status is still 0: a window that cannot open is told to the game through GraphResult and
  // does not end the run.
  EXPECT_EQ(test::RunHeadless(options,
                              [&] {
                                int16_t graph_driver = EGA, mode = EGAHi;
                                InitGraph(graph_driver, mode, "");
                                result = GraphResult();
                                CloseGraph();
                              }),
            0);
  // Some video drivers work without a display server, so an opened window says nothing about the
  // case tested here.
  if (result == grOk) GTEST_SKIP() << "the video system opened a window without a display";
  EXPECT_EQ(result, grNotDetected);
}

}  // namespace
}  // namespace dealwise
