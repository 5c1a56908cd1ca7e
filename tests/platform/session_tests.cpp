// A run from start to end: its exit status for every way it can end, the end
// files written at each of them, and entering the graphics mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/console.h"
#include "platform/graph/graph.h"
#include "platform/graph/palette.h"
#include "platform/runtime.h"
#include "platform/session.h"
#include "platform/video.h"
#include "support/headless_run.h"
#include "support/read_png.h"
#include "support/temp_dir.h"

namespace dealwise {
namespace {

using test::ReadFileBytes;

class EndFiles : public testing::Test {
 protected:
  void SetUp() override {
    options_ = test::HeadlessOptions("Esc");
    options_.snapshot_path = dir_.File("shot.png");
    options_.state_path = dir_.File("state.txt");
    options_.trace_path = dir_.File("trace.txt");
    options_.keep_trace = false;
    platform::SetStateReporter([] {
      return platform::StateReport{{"Balance", "-3"}, {"ResultText", "SORRY, NO WIN"}};
    });
  }
  void TearDown() override { platform::SetStateReporter(nullptr); }

  // Draws a picture we can recognise, sounds a tone, then ends as told.
  static void Body(const std::function<void()>& end) {
    int16_t driver = EGA, mode = EGAHi;
    InitGraph(driver, mode, "");
    SetFillStyle(SolidFill, LightBlue);
    Bar(0, 0, 639, 349);
    SetFillStyle(SolidFill, Yellow);
    Bar(10, 20, 10, 20);
    Sound(500);
    Delay(5);
    NoSound();
    end();
  }

  void ExpectAllWritten() {
    const auto picture = test::ReadPng(options_.snapshot_path);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 350);
    auto rgb_at = [&](int x, int y) {
      const size_t i = (static_cast<size_t>(y) * 640 + x) * 3;
      return std::tuple(picture->rgb[i], picture->rgb[i + 1], picture->rgb[i + 2]);
    };
    const auto light_blue = platform::kEgaPalette[LightBlue];
    const auto yellow = platform::kEgaPalette[Yellow];
    EXPECT_EQ(rgb_at(0, 0), std::tuple(light_blue.r, light_blue.g, light_blue.b));
    EXPECT_EQ(rgb_at(639, 349), std::tuple(light_blue.r, light_blue.g, light_blue.b));
    EXPECT_EQ(rgb_at(10, 20), std::tuple(yellow.r, yellow.g, yellow.b));
    EXPECT_EQ(ReadFileBytes(options_.state_path), "Balance=-3\nResultText=SORRY, NO WIN\n");
    EXPECT_EQ(ReadFileBytes(options_.trace_path), "0 sound 500\n0 delay 5\n5 nosound\n");
  }

  test::TempDir dir_;
  platform::Options options_;
};

TEST_F(EndFiles, AreWrittenAfterANormalEnd) {
  EXPECT_EQ(test::RunHeadless(options_, [] { Body([] { ReadKey(); }); }), 0);
  ExpectAllWritten();
}

TEST_F(EndFiles, AreWrittenWhenTheGameHalts) {
  EXPECT_EQ(test::RunHeadless(options_, [] { Body([] { Halt(7); }); }), 7);
  ExpectAllWritten();
}

TEST_F(EndFiles, AreWrittenWhenTheScriptEnds) {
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
  test::WriteFileBytes(options_.state_path, "stale=1\n");
  EXPECT_EQ(test::RunHeadless(options_, [] {}), 0);
  EXPECT_TRUE(std::filesystem::exists(options_.state_path));
  EXPECT_EQ(ReadFileBytes(options_.state_path), "");
}

TEST_F(EndFiles, AFileThatCannotBeWrittenIsReportedAndTheStatusKept) {
  options_.snapshot_path = dir_.File("no-such-dir/shot.png");
  options_.state_path = "/dev/full";
  const auto result = test::RunHeadlessCapturing(options_, [] { Body([] { Halt(5); }); });
  EXPECT_EQ(result.exit_code, 5);
  EXPECT_NE(result.stderr_text.find("DEALWISE_SNAPSHOT"), std::string::npos) << result.stderr_text;
  EXPECT_NE(result.stderr_text.find("DEALWISE_STATE"), std::string::npos) << result.stderr_text;
  // The file that could be written still is.
  EXPECT_EQ(ReadFileBytes(options_.trace_path), "0 sound 500\n0 delay 5\n5 nosound\n");
}

TEST(RunSetup, ABadScriptStopsTheRunBeforeItStarts) {
  bool ran = false;
  const auto result =
      test::RunHeadlessCapturing(test::HeadlessOptions("Esc\n  Enter bogus"), [&] { ran = true; });
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_FALSE(ran);
  EXPECT_NE(result.stderr_text.find("\"bogus\""), std::string::npos) << result.stderr_text;
  EXPECT_NE(result.stderr_text.find("line 2"), std::string::npos) << result.stderr_text;
}

TEST(RunSetup, OneSessionAtATime) {
  EXPECT_EQ(test::RunHeadless("",
                              [] {
                                EXPECT_TRUE(platform::HasActiveSession());
                                EXPECT_THROW(platform::Session(test::HeadlessOptions()),
                                             std::logic_error);
                              }),
            0);
  EXPECT_FALSE(platform::HasActiveSession());
}

TEST(Video, HeadlessGraphicsStartsFromACleanKernel) {
  EXPECT_EQ(test::RunHeadless("",
                              [] {
                                SetColor(Red);
                                PutPixel(5, 5, Red);
                                int16_t graph_driver = EGA, mode = EGAHi;
                                InitGraph(graph_driver, mode, "");
                                EXPECT_EQ(GraphResult(), grOk);
                                EXPECT_EQ(GetPixel(5, 5), 0);
                                EXPECT_EQ(GetColor(), White);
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
  explicit WithoutVariable(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    ::unsetenv(name);
  }
  ~WithoutVariable() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Video, WithoutADisplayTheWindowIsNotDetected) {
  WithoutVariable display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  platform::Options options = test::HeadlessOptions();
  options.video = platform::VideoKind::Window;
  int16_t result = 99;
  EXPECT_EQ(test::RunHeadless(options,
                              [&] {
                                int16_t graph_driver = EGA, mode = EGAHi;
                                InitGraph(graph_driver, mode, "");
                                result = GraphResult();
                                CloseGraph();
                              }),
            0);
  if (result == grOk) GTEST_SKIP() << "the video system opened a window without a display";
  EXPECT_EQ(result, grNotDetected);
}

}  // namespace
}  // namespace dealwise
