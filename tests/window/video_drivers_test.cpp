#include "platform/window/video_drivers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dealwise::platform {
namespace {

using Names = std::vector<std::string>;

const Names kLinuxDrivers = {"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};

TEST(VideoDriversToTry, WithoutAChoiceOnlyDriversThatShowAPicture) {
  EXPECT_EQ(VideoDriversToTry(nullptr, kLinuxDrivers, true), (Names{"x11", "wayland", "KMSDRM"}));
  EXPECT_EQ(VideoDriversToTry("", kLinuxDrivers, true), (Names{"x11", "wayland", "KMSDRM"}));
  // No display at all: nothing to try, so opening the window fails.
  EXPECT_EQ(VideoDriversToTry(nullptr, {"offscreen", "dummy"}, true), Names{});
  EXPECT_EQ(VideoDriversToTry(nullptr, {"windows", "dummy"}, true), Names{"windows"});
}

TEST(VideoDriversToTry, AChoiceInTheEnvironmentIsLeftToTheLibrary) {
  for (const char* chosen : {"x11", "offscreen", "dummy"}) {
    EXPECT_EQ(VideoDriversToTry(chosen, kLinuxDrivers, false), Names{""}) << chosen;
  }
}

// Without a way to reach a Wayland display the Wayland driver is not tried:
// it could only fail, after printing an error line of its own.
TEST(VideoDriversToTry, WaylandOnlyWhenItCanBeReached) {
  EXPECT_EQ(VideoDriversToTry(nullptr, kLinuxDrivers, false), (Names{"x11", "KMSDRM"}));
  struct Case {
    const char* socket;
    const char* display;
    const char* runtime_dir;
    bool reachable;
  };
  for (const Case& c :
       {Case{nullptr, nullptr, nullptr, false}, Case{"", "", "", false},
        Case{nullptr, "wayland-0", nullptr, false}, Case{nullptr, nullptr, "run/user/0", false},
        Case{nullptr, nullptr, "/run/user/0", true}, Case{nullptr, "/tmp/wayland-1", nullptr, true},
        Case{"5", nullptr, nullptr, true}}) {
    EXPECT_EQ(WaylandReachable(c.socket, c.display, c.runtime_dir), c.reachable)
        << (c.socket ? c.socket : "-") << " " << (c.display ? c.display : "-") << " "
        << (c.runtime_dir ? c.runtime_dir : "-");
  }
}

}  // namespace
}  // namespace dealwise::platform
