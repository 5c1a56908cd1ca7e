// Without a sound device the game is silent, and says nothing about it: the
// sound library's own complaints stay off the console.
#include "platform/window/alsa_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/window/speaker.h"
#include "support/path_override.h"

namespace dealwise::platform {
namespace {

// A device name no machine has, so that the sound library complains on any
// machine, with a sound card or without.
TEST(AudioLibraryMessages, AMissingSoundDeviceLeavesTheConsoleQuiet) {
  test::VariableOverride driver("SDL_AUDIODRIVER", "alsa");
  test::VariableOverride device("AUDIODEV", "dealwise_no_such_device");
  testing::internal::CaptureStderr();
  const std::unique_ptr<Speaker> speaker = Speaker::Open();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(speaker, nullptr);
  EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace dealwise::platform
