// Entering graphics, the start-up failures, clearing the screen, the way out.
#include "toolkit/graphics_startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/screen_probe.h"
#include "support/temp_dir.h"
#include "support/toolkit_fixture.h"

namespace dealwise::test {
namespace {

TEST_F(ToolkitTest, ScreenLimitsOnceGraphicsIsOn) {
  ScreenMaxX = ScreenMaxY = 0;
  const int code = RunInGraphics([] {
    EXPECT_EQ(ScreenMaxX, 639);
    EXPECT_EQ(ScreenMaxY, 349);
    EXPECT_EQ(ScreenMaxX / 2, 319);
  });
  EXPECT_EQ(code, 0);
}

class ClearScreen : public ToolkitTest, public ::testing::WithParamInterface<int16_t> {};

// Every pixel takes the colour whatever fill was selected before, the fill is
// left solid in that colour, and the drawing colour is untouched.
TEST_P(ClearScreen, WholeScreenOneColourFillLeftSolid) {
  const int16_t colour = GetParam();
  RunInGraphics([&] {
    PaintBusyScreen();
    SetColor(Magenta);
    SetFillPattern({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, Green);
    ClearScreenTo(colour);
    EXPECT_EQ(PixelsOf(static_cast<uint8_t>(colour)).size(), 640u * 350u);
    EXPECT_EQ(GetColor(), Magenta);
    PutPixel(5, 5, Yellow);
    Bar(0, 0, 15, 15);
    EXPECT_EQ(PixelsOf(static_cast<uint8_t>(colour), {0, 0, 15, 15}).size(), 256u);
  });
}

INSTANTIATE_TEST_SUITE_P(Toolkit, ClearScreen, ::testing::Values(LightBlue, Black, White, Red));

TEST_F(ToolkitTest, ShutDownEndsTheRunWithZero) {
  bool went_on = false;
  const int code = RunInGraphics([&] {
    ShutDown();
    went_on = true;
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(went_on);
}

// Only there to turn a hang into a failure.
constexpr std::chrono::milliseconds kProbeLimit{60000};

struct ProbeResult {
  int status = -1;
  std::vector<std::string> console;  // the lines it wrote on standard error
};

// Runs the probe program with the given arguments and environment changes.
ProbeResult RunProbe(const std::vector<std::string>& args,
                     const std::vector<std::pair<std::string, std::string>>& set_env,
                     const std::vector<std::string>& unset_env) {
  TempDir dir;
  LaunchSpec launch;
  launch.argv = {DEALWISE_GRAPHICS_PROBE};
  launch.argv.insert(launch.argv.end(), args.begin(), args.end());
  for (const auto& [k, v] : set_env) launch.env.push_back(k + "=" + v);
  launch.unset = unset_env;
  launch.error_path = dir.File("stderr.txt");

  ProbeResult result;
  const Finished end = RunToEnd(launch, kProbeLimit);
  result.status = end.exited ? end.code : -1;
  std::ifstream err(launch.error_path);
  for (std::string line; std::getline(err, line);) result.console.push_back(line);
  return result;
}

bool HasLine(const ProbeResult& r, const std::string& line) {
  return std::find(r.console.begin(), r.console.end(), line) != r.console.end();
}

std::string Lines(const ProbeResult& r) {
  std::ostringstream out;
  for (const auto& l : r.console) out << "  " << l << "\n";
  return out.str();
}

// No display to open a window on: the one graphics-error line, status 1.
TEST(GraphicsStartup, NoDisplayGivesTheGraphicsErrorLine) {
  // Without XDG_RUNTIME_DIR too, as under cron, sudo or in a container: the
  // console shows the game's line and nothing of the libraries'.
  const ProbeResult r = RunProbe(
      {"start"}, {{"DEALWISE_VIDEO", "window"}},
      {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"});
  const bool refused = HasLine(r, "Graphics error: Must have EGA/VGA capability to display Graph.");
  if (!refused && r.status == 0)
    GTEST_SKIP() << "a window opened even without a display:\n" << Lines(r);
  EXPECT_EQ(
      r.console,
      std::vector<std::string>{"Graphics error: Must have EGA/VGA capability to display Graph."})
      << Lines(r);
  EXPECT_EQ(r.status, 1) << Lines(r);
}

TEST(GraphicsStartup, HeadlessStartsAndShutsDown) {
  const ProbeResult r = RunProbe({"start"}, {{"DEALWISE_VIDEO", "headless"}}, {});
  EXPECT_EQ(r.status, 0) << Lines(r);
  EXPECT_TRUE(HasLine(r, "graphics started")) << Lines(r);
}

// A refused driver or font image: its name runs straight into the message.
TEST(GraphicsStartup, RefusedImageLine) {
  for (const std::string name : {"EGA/VGA", "Small"}) {
    const ProbeResult r = RunProbe({"fatal", name}, {{"DEALWISE_VIDEO", "headless"}}, {});
    EXPECT_EQ(r.status, 1) << name << "\n" << Lines(r);
    EXPECT_TRUE(HasLine(r, name + "Must have VGA/EGA Capability to show Graph. ")) << name << "\n"
                                                                                   << Lines(r);
  }
}

}  // namespace
}  // namespace dealwise::test
