#include "platform/window/video_drivers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dealwise::platform {
namespace {

using Names = std::vector<std::string>;

const Names kLinuxDrivers = {"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};

TEST(VideoDriversToTry, WithoutAChoiceOnlyDriversThatShowAPicture) {
  EXPECT_EQ(VideoDriversToTry(nullptr, kLinuxDrivers), (Names{"x11", "wayland", "KMSDRM"}));
  EXPECT_EQ(VideoDriversToTry("", kLinuxDrivers), (Names{"x11", "wayland", "KMSDRM"}));
  // No display at all: nothing to try, so opening the window fails.
  EXPECT_EQ(VideoDriversToTry(nullptr, {"offscreen", "dummy"}), Names{});
  EXPECT_EQ(VideoDriversToTry(nullptr, {"windows", "dummy"}), Names{"windows"});
}

TEST(VideoDriversToTry, AChoiceInTheEnvironmentIsLeftToTheLibrary) {
  for (const char* chosen : {"x11", "offscreen", "dummy"}) {
    EXPECT_EQ(VideoDriversToTry(chosen, kLinuxDrivers), Names{""}) << chosen;
  }
}

}  // namespace
}  // namespace dealwise::platform
