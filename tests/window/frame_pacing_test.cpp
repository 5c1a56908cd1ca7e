#include "platform/window/frame_pacing.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace dealwise::platform {
namespace {

using Clock = FramePacing::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

const Clock::time_point kT0 = Clock::time_point() + std::chrono::hours(1);

TEST(FramePacing, ShowsAtTheDisplaysRateAndAtOnceInLongWaits) {
  FramePacing pacing;
  EXPECT_TRUE(pacing.ShowNow(kT0, std::nullopt)) << "nothing shown yet";
  pacing.Shown(kT0, milliseconds(2));
  const Clock::time_point now = kT0 + milliseconds(5);
  EXPECT_FALSE(pacing.ShowNow(now, std::nullopt)) << "a frame has not passed";
  EXPECT_EQ(pacing.NextShow(now, std::nullopt), kT0 + FramePacing::kFrameInterval);
  EXPECT_TRUE(pacing.ShowNow(kT0 + FramePacing::kFrameInterval, std::nullopt));
  EXPECT_TRUE(pacing.ShowNow(now, now + milliseconds(75), /*at_once=*/true));
}

TEST(FramePacing, NeverMakesAWaitEndLate) {
  FramePacing pacing;
  pacing.Shown(kT0, milliseconds(4));
  const Clock::time_point now = kT0 + milliseconds(20);
  EXPECT_TRUE(pacing.ShowNow(now, now + milliseconds(4)));
  EXPECT_FALSE(pacing.ShowNow(now, now + milliseconds(3)));
  EXPECT_FALSE(pacing.ShowNow(now, now + milliseconds(3), /*at_once=*/true));
  EXPECT_EQ(pacing.NextShow(now, now + milliseconds(3)), std::nullopt);
  // The frame's moment lies too late in this 7 ms wait: it comes early.
  const Clock::time_point start = kT0 + milliseconds(14);
  EXPECT_TRUE(pacing.ShowNow(start, start + milliseconds(5)));
  // Too early even for that: the wait wakes when it may show it.
  const Clock::time_point sooner = kT0 + milliseconds(8);
  EXPECT_FALSE(pacing.ShowNow(sooner, sooner + milliseconds(9)));
  EXPECT_EQ(pacing.NextShow(sooner, sooner + milliseconds(9)), kT0 + FramePacing::kEarliestFrame);
}

// Short waits back to back, as in the loading display's 7 ms tones: how many
// frames they show in a second, given what a present costs.
int FramesInShortWaits(FramePacing& pacing, Clock::time_point start, Clock::duration present) {
  int frames = 0;
  Clock::time_point now = start;
  for (int i = 0; i < 140; ++i) {
    const Clock::time_point deadline = now + milliseconds(7);
    while (now < deadline) {
      if (pacing.ShowNow(now, deadline)) {
        pacing.Shown(now, present);
        EXPECT_LE(now + present, deadline) << "a present made a wait end late";
        now += present;
        ++frames;
        continue;
      }
      const std::optional<Clock::time_point> next = pacing.NextShow(now, deadline);
      now = next && *next > now ? *next : deadline;
    }
    now += microseconds(100);  // the game draws the next card
  }
  return frames;
}

TEST(FramePacing, ShortWaitsShowTheDisplaysRate) {
  FramePacing pacing;
  pacing.Shown(kT0, milliseconds(3));
  EXPECT_GE(FramesInShortWaits(pacing, kT0 + milliseconds(1), milliseconds(3)), 60);
}

TEST(FramePacing, ASlowFirstPresentDoesNotStopShortWaitsShowingTheScreen) {
  FramePacing pacing;
  // Setting the renderer up makes the first present slow.
  pacing.Shown(kT0, milliseconds(60));
  EXPECT_FALSE(pacing.ShowNow(kT0 + milliseconds(70), kT0 + milliseconds(77)));
  EXPECT_GE(FramesInShortWaits(pacing, kT0 + milliseconds(60), milliseconds(3)), 50);
}

TEST(FramePacing, TheCostEstimateRisesAtOnceAndFallsGradually) {
  FramePacing pacing;
  pacing.Shown(kT0, milliseconds(2));
  pacing.Shown(kT0 + milliseconds(20), milliseconds(10));
  EXPECT_EQ(pacing.Cost(kT0 + milliseconds(30)), milliseconds(10));
  pacing.Shown(kT0 + milliseconds(40), milliseconds(2));
  EXPECT_EQ(pacing.Cost(kT0 + milliseconds(42)), milliseconds(8));
  // Unmeasured, it fades.
  EXPECT_EQ(pacing.Cost(kT0 + milliseconds(42) + FramePacing::kCostHold), milliseconds(8));
  EXPECT_EQ(
      pacing.Cost(kT0 + milliseconds(42) + FramePacing::kCostHold + 2 * FramePacing::kCostHalfLife),
      milliseconds(2));
}

TEST(FramePacing, WaitingForThePlayerDoesNotFadeTheCostEstimate) {
  FramePacing pacing;
  pacing.Shown(kT0, milliseconds(40));  // a busy machine
  const Clock::time_point asked = kT0 + milliseconds(45);
  const Clock::time_point answered = asked + std::chrono::seconds(10);
  pacing.Waited(asked, answered);
  EXPECT_EQ(pacing.Cost(answered), milliseconds(40));
  // A 20 ms step of a cue at once after the key gets no present that would
  // outlast it; the time after the wait still fades the estimate.
  EXPECT_FALSE(pacing.ShowNow(answered, answered + milliseconds(20), /*at_once=*/true));
  EXPECT_EQ(
      pacing.Cost(answered + FramePacing::kCostHold + FramePacing::kCostHalfLife - milliseconds(5)),
      milliseconds(20));
  // A present during the wait counts from its own end.
  FramePacing shown_in_wait;
  shown_in_wait.Shown(kT0, milliseconds(40));
  shown_in_wait.Shown(asked + milliseconds(100), milliseconds(40));
  shown_in_wait.Waited(asked, answered);
  EXPECT_EQ(shown_in_wait.Cost(answered + FramePacing::kCostHold), milliseconds(40));
  EXPECT_LT(shown_in_wait.Cost(answered + FramePacing::kCostHold + milliseconds(1)),
            milliseconds(40));
}

}  // namespace
}  // namespace dealwise::platform
