#include "platform/window/tone_changes.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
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

// A sounding as the stream got it: each change's place in samples from the
// stream's start.
struct Placed {
  int64_t at;
  uint32_t freq_hz;
  bool operator==(const Placed&) const = default;
};

// Buffers of 256 samples whose callbacks run late by the given extra
// nanoseconds each (a busy machine), with the changes handed over at the
// first callback after their time.
std::vector<Placed> PlaceOnStream(const std::vector<ToneChange>& changes,
                                  const std::vector<int64_t>& lateness_ns) {
  constexpr int64_t kBufferNs = 256 * 1'000'000'000LL / 48000;
  TonePlacement placement(48000);
  std::vector<Placed> placed;
  size_t next = 0;
  int64_t callback_ns = 1'000'000'000;
  int64_t stream_at = 0;
  for (const int64_t late : lateness_ns) {
    callback_ns += kBufferNs + late;
    for (; next < changes.size() && changes[next].time_ns <= callback_ns; ++next)
      placement.Add(changes[next], callback_ns, 256);
    placement.Fill(256, [&](int offset, uint32_t freq_hz) {
      EXPECT_GE(offset, 0);
      EXPECT_LT(offset, 256);
      placed.push_back({stream_at + offset, freq_hz});
    });
    stream_at += 256;
  }
  return placed;
}

// The error beep: five steps of 5 ms (240 samples), then silence, twice.
std::vector<ToneChange> TwoBeeps(int64_t first_ns, int64_t second_ns) {
  std::vector<ToneChange> changes;
  for (const int64_t start : {first_ns, second_ns}) {
    const uint32_t steps[] = {500, 400, 300, 200, 100, 0};
    for (int i = 0; i < 6; ++i) changes.push_back({start + i * 5'000'000LL, steps[i]});
  }
  return changes;
}

TEST(TonePlacement, KeepsEachCuesStepsExactHoweverLateTheCallbacksRun) {
  const std::vector<ToneChange> beeps = TwoBeeps(1'010'000'000, 1'200'000'000);
  const std::vector<int64_t> on_time(80, 0);
  std::vector<int64_t> late(80);
  for (size_t i = 0; i < late.size(); ++i)
    late[i] = static_cast<int64_t>((i * 7919) % 4) * 1'000'000;
  for (const auto& lateness : {on_time, late}) {
    const std::vector<Placed> placed = PlaceOnStream(beeps, lateness);
    ASSERT_EQ(placed.size(), beeps.size());
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].freq_hz, beeps[i].freq_hz) << "change " << i;
      if (i % 6 != 0) {
        EXPECT_EQ(placed[i].at - placed[i - 1].at, 240) << "change " << i;
      }
    }
    // The second beep starts after the first one's silence on the
    // callback's clock, so the pause of 165 ms is as long as the callbacks
    // let it be: exact when they run on time.
    const int64_t pause = placed[6].at - placed[5].at;
    if (lateness == on_time) {
      EXPECT_EQ(pause, 165 * 48);
    } else {
      EXPECT_GT(pause, 90 * 48) << pause;
      EXPECT_LT(pause, 240 * 48) << pause;
    }
  }
}

TEST(TonePlacement, AChangeWithoutATimeAndOneLongPastComeAtOnceInOrder) {
  TonePlacement placement(48000);
  const int64_t callback_ns = 5'000'000'000;
  placement.Add({callback_ns - 2'000'000, 300}, callback_ns, 256);
  placement.Add({0, 200}, callback_ns, 256);                            // set aside: at once
  placement.Add({callback_ns - 3'000'000'000, 100}, callback_ns, 256);  // long before
  std::vector<std::pair<int64_t, uint32_t>> got;
  for (int64_t start = 0; placement.Waiting(); start += 256) {
    placement.Fill(256, [&](int offset, uint32_t freq) { got.emplace_back(start + offset, freq); });
  }
  // 2 ms before the callback, and the lead after that.
  const int64_t first = 256 - 96 + TonePlacement::kLeadNs * 48000 / 1'000'000'000;
  EXPECT_EQ(got,
            (std::vector<std::pair<int64_t, uint32_t>>{{first, 300}, {first, 200}, {first, 100}}));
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
