#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "platform/window/speaker.h"

namespace dealwise::platform {
namespace {

using Clock = Speaker::Clock;
using std::chrono::milliseconds;

// The audio device rests while nothing sounds and wakes for the next tone,
// as the game's waits drive it. SDL's dummy driver runs a real audio thread
// without a sound card.
TEST(SpeakerRest, RestsOnlyOnceATonesSilenceHasLastedAndWakesForTheNext) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::unique_ptr<Speaker> speaker = Speaker::Open();
  ASSERT_TRUE(speaker) << "no audio device with the dummy driver";
  EXPECT_TRUE(speaker->Resting()) << "nothing has sounded yet";
  EXPECT_EQ(speaker->RestDue(Clock::now()), std::nullopt);

  speaker->Sound(440, Clock::now());
  EXPECT_FALSE(speaker->Resting()) << "a tone wakes the device";
  std::this_thread::sleep_for(milliseconds(20));
  speaker->RestIfQuiet(Clock::now() + std::chrono::seconds(5));
  EXPECT_FALSE(speaker->Resting()) << "never while a tone sounds";

  speaker->NoSound(Clock::now());
  const Clock::time_point silent = Clock::now();
  speaker->RestIfQuiet(silent + Speaker::kRestAfter / 2);
  EXPECT_FALSE(speaker->Resting()) << "a pause within a cue keeps the device running";
  const std::optional<Clock::time_point> due = speaker->RestDue(silent);
  ASSERT_TRUE(due);
  EXPECT_GE(*due, silent + Speaker::kRestAfter - milliseconds(1));
  // The callback confirms the fade-out within a buffer or two.
  const Clock::time_point give_up = Clock::now() + milliseconds(2000);
  while (!speaker->Resting() && Clock::now() < give_up) {
    std::this_thread::sleep_for(milliseconds(5));
    speaker->RestIfQuiet(Clock::now() + Speaker::kRestAfter);
  }
  EXPECT_TRUE(speaker->Resting());

  speaker->Sound(500, Clock::now());
  EXPECT_FALSE(speaker->Resting());
  speaker->NoSound(Clock::now());
}

}  // namespace
}  // namespace dealwise::platform
