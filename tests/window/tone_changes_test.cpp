#include "platform/window/tone_changes.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace dealwise::platform {
namespace {

TEST(SampleOffset, PlacesAChangeWhereItFellInTheBuffersStretchOfTime) {
  // 256 samples at 48000 Hz stand for the 5.333 ms before the callback.
  constexpr int64_t kMs = 1'000'000;
  constexpr int64_t callback = 100 * kMs;
  constexpr int64_t span = 256 * 1'000'000'000LL / 48000;
  struct Case {
    int64_t change_ns;
    int expected;
  };
  const std::vector<Case> cases = {
      {callback - span, 0},
      {callback - span - 50 * kMs, 0},  // older: at the start
      {0, 0},                           // set aside while the callback stood still
      {callback - span + kMs, 48},
      {callback - span / 2, 128},
      {callback - 1, 255},
      {callback, 256},
      {callback + 3 * kMs, 256},  // came in while the callback ran: at the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SampleOffset(c.change_ns, callback, 256, 48000), c.expected)
        << (callback - c.change_ns) << " ns before";
  }
}

std::vector<uint32_t> DrainFreqs(ToneChangeQueue& q) {
  std::vector<uint32_t> got;
  q.Drain([&](const ToneChange& c) { got.push_back(c.freq_hz); });
  return got;
}

TEST(ToneChangeQueue, HandsOverChangesOldestFirst) {
  ToneChangeQueue q;
  for (uint32_t f : {500u, 400u, 300u, 0u}) q.Push({f, f});
  EXPECT_EQ(DrainFreqs(q), (std::vector<uint32_t>{500, 400, 300, 0}));
  EXPECT_TRUE(DrainFreqs(q).empty());
  q.Push({1, 150});
  EXPECT_EQ(DrainFreqs(q), (std::vector<uint32_t>{150}));
}

// When the callback has stopped for a while, the game must still end on the
// pitch it asked for last (a silenced speaker must not stay on).
TEST(ToneChangeQueue, AFullQueueKeepsTheNewestPitch) {
  ToneChangeQueue q;
  const uint32_t total = ToneChangeQueue::kCapacity + 10;
  for (uint32_t i = 1; i <= total; ++i) q.Push({i, i});
  q.Push({total + 1, 0});
  const std::vector<uint32_t> got = DrainFreqs(q);
  ASSERT_EQ(got.size(), ToneChangeQueue::kCapacity + 1);
  for (uint32_t i = 0; i < ToneChangeQueue::kCapacity; ++i) EXPECT_EQ(got[i], i + 1);
  EXPECT_EQ(got.back(), 0u);
  // Afterwards it works as before.
  q.Push({1, 700});
  EXPECT_EQ(DrainFreqs(q), (std::vector<uint32_t>{700}));
}

TEST(ToneChangeQueue, ReaderOnAnotherThreadSeesChangesInOrder) {
  ToneChangeQueue q;
  constexpr uint32_t kCount = 200000;
  std::atomic<bool> done{false};
  std::vector<uint32_t> seen;
  std::thread reader([&] {
    const auto take = [&](const ToneChange& c) {
      // Not torn: the time belongs to the pitch (0 for one that was set aside).
      ASSERT_TRUE(c.time_ns == static_cast<int64_t>(c.freq_hz) || c.time_ns == 0) << c.freq_hz;
      seen.push_back(c.freq_hz);
    };
    while (!done.load()) q.Drain(take);
    q.Drain(take);
  });
  for (uint32_t i = 1; i <= kCount; ++i) q.Push({i, i});
  done.store(true);
  reader.join();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), kCount);
  for (size_t i = 1; i < seen.size(); ++i) ASSERT_GT(seen[i], seen[i - 1]) << i;
}

}  // namespace
}  // namespace dealwise::platform
