// Times the coach: its tables at start-up, the advice on one hand at ENTER,
// and the weighing after the payoff editor has changed a multiple.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "rules/game_state.h"
#include "screens/coach_advice.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Five distinct cards and a random hold, as the hold selection leaves them.
void DealRandomly(std::mt19937& random) {
  std::array<int, 52> deck{};
  for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i + 1;
  for (std::size_t i = 0; i < 5; ++i) {
    std::uniform_int_distribution<std::size_t> pick(i, 51);
    std::swap(deck[i], deck[pick(random)]);
    dealwise::DealOrder[i + 1] = static_cast<dealwise::CardCode>(deck[i]);
    dealwise::HoldFlags[i + 1] = (random() & 1) != 0;
  }
}

}  // namespace

int main() {
  using namespace dealwise;
  const int16_t start_multiples[9] = {1, 2, 3, 4, 6, 9, 25, 50, 100};
  for (std::size_t k = 1; k <= 9; ++k) Multiples[k] = start_multiples[k - 1];
  LowPairName = "Jacks";

  // The first build is the one a game pays for: nothing is in the caches yet.
  double first_build_ms = 0, build_ms = 1e9;
  for (int run = 0; run < 5; ++run) {
    const auto start = Clock::now();
    BuildCoachTables();
    build_ms = std::min(build_ms, MsSince(start));
    if (run == 0) first_build_ms = build_ms;
  }

  std::mt19937 random(20261224);
  constexpr int kHands = 100'000;
  std::vector<double> times_ms;
  times_ms.reserve(kHands);
  unsigned checksum = 0;
  for (int i = 0; i < kHands; ++i) {
    DealRandomly(random);
    const auto start = Clock::now();
    checksum += AdviseHolds().best_holds;
    times_ms.push_back(MsSince(start));
  }
  double average_ms = 0;
  for (double t : times_ms) average_ms += t / kHands;
  std::sort(times_ms.begin(), times_ms.end());
  // The slowest few are the machine's, not the coach's: another process ran.
  const double p999_ms = times_ms[static_cast<std::size_t>(kHands * 0.999)];

  double reweigh_ms = 1e9;
  for (int run = 0; run < 5; ++run) {
    Multiples[9] = static_cast<int16_t>(Multiples[9] == 100 ? 800 : 100);
    const auto start = Clock::now();
    FollowPayTable();
    reweigh_ms = std::min(reweigh_ms, MsSince(start));
  }

  std::printf("tables at start-up (both pair rules): %.3f ms the first time, %.3f ms best of 5\n",
              first_build_ms, build_ms);
  std::printf(
      "advice at ENTER: %.4f ms average, %.4f ms for 99.9%% of hands, %.4f ms at most"
      " (%d random hands)\n",
      average_ms, p999_ms, times_ms.back(), kHands);
  std::printf("after a change of multiples: %.3f ms (best of 5)\n", reweigh_ms);
  std::printf("(checksum %u)\n", checksum);
}
