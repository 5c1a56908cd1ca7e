// The small pieces every backend shares: the keyboard buffer and the clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/key_buffer.h"
#include "platform/time_of_day.h"

namespace dealwise::platform {
namespace {

TEST(KeyBuffer, KeepsFifteenKeystrokesInOrderAndDropsWhatComesWhileFull) {
  KeyBuffer keys;
  EXPECT_TRUE(keys.Empty());
  EXPECT_FALSE(keys.Take());
  for (uint8_t i = 0; i < 20; ++i) keys.Put({static_cast<uint8_t>('a' + i), i});
  for (uint8_t i = 0; i < 15; ++i) {
    const auto key = keys.Take();
    ASSERT_TRUE(key) << int{i};
    EXPECT_EQ(key->ch, 'a' + i);
    EXPECT_EQ(key->scan, i);
  }
  EXPECT_TRUE(keys.Empty());
  // Room again once keys are taken.
  keys.Put({'z', 0});
  keys.Clear();
  EXPECT_FALSE(keys.Take());
}

TEST(TimeOfDay, LocalClockToHundredthsSinceMidnight) {
  constexpr int64_t kDayMs = 24 * 3600 * 1000;
  const struct {
    int64_t local_ms;
    uint32_t cs;
  } cases[] = {
      {0, 0},
      {9, 0},  // hundredths are whole
      {((13 * 60 + 7) * 60 + 42) * 1000 + 567, ((13 * 60 + 7) * 60 + 42) * 100 + 56},
      {20000 * kDayMs + 12 * 3600 * 1000, 12 * 360000},
      {kDayMs - 1, 24 * 360000 - 1},  // the last hundredth before midnight
      {-10, 24 * 360000 - 1},         // before the epoch, still the day's time
  };
  for (const auto& c : cases) EXPECT_EQ(CentisecondsOfDay(c.local_ms), c.cs) << c.local_ms;
}

TEST(TimeOfDay, AVirtualClockRunsFromItsStartAndWrapsAtMidnight) {
  EXPECT_EQ(CentisecondsOfDayAfter(12 * 360000, 0), 12u * 360000u);
  EXPECT_EQ(CentisecondsOfDayAfter(12 * 360000, 1234), 12u * 360000u + 123u);
  EXPECT_EQ(CentisecondsOfDayAfter(24 * 360000 - 1, 20), 1u);
  EXPECT_EQ(CentisecondsOfDayAfter(0, uint64_t{3} * 24 * 3600 * 1000 + 50), 5u);
}

}  // namespace
}  // namespace dealwise::platform
