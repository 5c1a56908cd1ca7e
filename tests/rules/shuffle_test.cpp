#include "rules/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

#include "platform/console.h"
#include "platform/runtime.h"
#include "rules/game_state.h"
#include "support/headless_run.h"

namespace dealwise {
namespace {

int RunFromClock(uint32_t clock_start_cs, const std::function<void()>& body) {
  platform::Options options = test::HeadlessOptions();
  options.keep_trace = false;
  options.clock_start_cs = clock_start_cs;
  return test::RunHeadless(options, body);
}

std::array<CardCode, 11> Drawn() { return DealOrder.items; }

// One hundredth of a second on, so that the next hand has a new seed.
void NextClockTick() { Delay(10); }

TEST(ShuffleHand, ElevenDistinctCardsEveryCodeAtEveryPlaceEvenly) {
  constexpr int kHands = 52 * 200;
  std::array<std::array<int, 53>, 12> seen{};  // seen[entry][code]
  std::set<std::array<CardCode, 11>> hands;
  int bad_hands = 0;
  ASSERT_EQ(RunFromClock(8u * 360000u,
                         [&] {
                           for (int h = 0; h < kHands; ++h) {
                             ShuffleHand();
                             const std::set<CardCode> codes(DealOrder.begin(), DealOrder.end());
                             if (codes.size() != 11 || *codes.begin() < 1 || *codes.rbegin() > 52)
                               ++bad_hands;
                             for (int i = 1; i <= 11; ++i) {
                               if (DealOrder[i] >= 1 && DealOrder[i] <= 52) ++seen[i][DealOrder[i]];
                             }
                             hands.insert(Drawn());
                             NextClockTick();
                           }
                         }),
            0);
  EXPECT_EQ(bad_hands, 0);
  // Every hand came from a fresh seed: no two are alike.
  EXPECT_EQ(hands.size(), static_cast<std::size_t>(kHands));

  // Chi-square over the 52 codes at each entry (51 degrees of freedom): 100
  // lies far out in the tail for a uniform draw, while a code that can never
  // come up at an entry adds about 200 alone.
  const double expected = kHands / 52.0;
  for (int i = 1; i <= 11; ++i) {
    double chi_square = 0;
    for (int code = 1; code <= 52; ++code) {
      EXPECT_GT(seen[i][code], 0) << "code " << code << " never drawn into entry " << i;
      const double d = seen[i][code] - expected;
      chi_square += d * d / expected;
    }
    EXPECT_LT(chi_square, 100.0) << "entry " << i;
  }
}

// The draw is a stream of codes Random(52) + 1 from a seed of the time of day;
// each entry takes the first code of the stream not already drawn.
std::array<CardCode, 11> FirstFreshCodes() {
  Randomize();
  std::array<CardCode, 11> drawn{};
  for (int i = 0; i < 11; ++i) {
    CardCode code;
    do {
      code = static_cast<CardCode>(Random(52) + 1);
    } while (std::find(drawn.begin(), drawn.begin() + i, code) != drawn.begin() + i);
    drawn[i] = code;
  }
  return drawn;
}

TEST(ShuffleHand, ReseedsFromTheClockAtEveryHand) {
  ASSERT_EQ(RunFromClock(23u * 360000u + 5999u,
                         [] {
                           for (int h = 0; h < 300; ++h) {
                             const std::array<CardCode, 11> from_stream = FirstFreshCodes();
                             // Same clock, same seed: a generator left running would differ.
                             ShuffleHand();
                             ASSERT_EQ(Drawn(), from_stream) << "hand " << h;
                             ShuffleHand();
                             ASSERT_EQ(Drawn(), from_stream) << "hand " << h << " again";
                             NextClockTick();
                           }
                         }),
            0);
}

}  // namespace
}  // namespace dealwise
