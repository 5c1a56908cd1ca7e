// Times the odds analyzer: the rank patterns it builds once, the counting tables,
// the full analysis of one pay table and of a hundred, the choice of the best hold
// for one hand once the tables exist, and the strategy chart.
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "odds/deal_classes.h"
#include "odds/hold_choice.h"
#include "odds/hold_tables.h"
#include "odds/parallel_runs.h"
#include "odds/pattern_shapes.h"
#include "odds/rank_patterns.h"
#include "odds/strategy_chart.h"
#include "odds/table_analysis.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns fractional seconds; the callers scale by 1e3 for ms and by 1e6 for us when they print.
double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Deals each hand by shuffling just the first five places of the deck. The deck is not put back in
// order between hands: it stays a permutation of the 52 codes, so the next hand is still five
// distinct cards with even chances. The fixed seed gives repeated runs of one build the same
// hands.
std::vector<dealwise::FiveCards> RandomHands(int count) {
  std::mt19937 random(20240611);
  std::vector<dealwise::FiveCards> hands;
  hands.reserve(count);
  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[i] = i + 1;
  for (int n = 0; n < count; ++n) {
    dealwise::FiveCards hand;
    for (int i = 0; i < 5; ++i) {
      // The range starts at i, so places already dealt are left alone and no card comes twice; for
      // i = 4 the last card is drawn from the 48 in places 4 to 51.
      std::uniform_int_distribution<int> pick(i, 51);
      std::swap(deck[i], deck[pick(random)]);
      hand[i] = dealwise::CardOfCode(deck[i]);
    }
    hands.push_back(hand);
  }
  return hands;
}

}  // namespace

int main() {
  using namespace dealwise;
  PayTable full_pay;
  // The heading printed with the return further down spells these multiples out as text, so the
  // two must be changed together.
  full_pay.multiples = {1, 2, 3, 4, 6, 9, 25, 50, 800};
  Fraction result;

  constexpr int kRuns = 5;
  {
    // The first build is the one a process pays; later ones show the work alone.
    auto start = Clock::now();
    (void)ThePatternShapes();
    // This block has to stay ahead of everything that may use the shapes, or the first figure
    // would no longer contain their build.
    const double first = SecondsSince(start);
    // Larger than any time expected here, so the first run replaces it. The minimum is kept
    // because interruptions by other processes only add time.
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
      start = Clock::now();
      (void)BuildPatternShapes();
      best = std::min(best, SecondsSince(start));
    }
    std::printf("pattern shapes:  %8.2f ms the first time, %.2f ms best of %d (once a process)\n",
                first * 1e3, best * 1e3, kRuns);
  }
  {
    // Built before the clock starts, so that the figure covers the analysis alone, held to one
    // thread.
    const HoldTables tables = BuildHoldTables(full_pay);
    double best_one = 1e9;
    for (int run = 0; run < kRuns; ++run) {
      const auto start = Clock::now();
      result = AnalyzeTable(tables, 1).expected_return;
      best_one = std::min(best_one, SecondsSince(start));
    }
    std::printf("analysis 1 core: %8.2f ms (best of %d)\n", best_one * 1e3, kRuns);
  }
  {
    // The 100 tables of bench/compare-odds: the flush, the full house and the royal vary.
    std::vector<PayTable> hundred;
    for (int flush : {4, 5, 6, 7, 8}) {
      for (int full : {6, 7, 8, 9, 10}) {
        for (int royal : {250, 800, 1000, 4000}) {
          // Copying full_pay keeps its pair rule; only the multiples are then replaced. The loops
          // give 5 x 5 x 4 = 100 tables.
          hundred.push_back(full_pay);
          hundred.back().multiples = {1, 2, 3, 4, flush, full, 25, 50, royal};
        }
      }
    }
    double best_one = 1e9, best_all = 1e9;
    for (int run = 0; run < 3; ++run) {
      auto start = Clock::now();
      (void)AnalyzeTables(hundred, 1);
      best_one = std::min(best_one, SecondsSince(start));
      start = Clock::now();
      (void)AnalyzeTables(hundred);
      best_all = std::min(best_all, SecondsSince(start));
    }
    std::printf("100 tables:      %8.2f ms on 1 core, %.2f ms on %d (best of 3)\n", best_one * 1e3,
                best_all * 1e3, DefaultThreads());
  }
  {
    HoldTables tables = BuildHoldTables(full_pay);
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
      const auto start = Clock::now();
      // Even runs weigh with the default multiples and odd runs with those of full_pay, which the
      // tables start from, so successive runs switch between the two sets.
      ReweighHoldTables(tables, run % 2 == 0 ? PayTable{}.multiples : full_pay.multiples);
      best = std::min(best, SecondsSince(start));
    }
    std::printf("reweighing:      %8.3f ms (best of %d)\n", best * 1e3, kRuns);
  }
  // Each minimum is taken on its own, so the best whole run can exceed the sum of the other two:
  // runs of 2 + 5 and 3 + 3 ms give 2, 3 and 6.
  double best_tables = 1e9, best_analysis = 1e9, best_whole = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = Clock::now();
    const HoldTables tables = BuildHoldTables(full_pay);
    const double tables_s = SecondsSince(start);
    const auto analysis_start = Clock::now();
    result = AnalyzeTable(tables).expected_return;
    const double analysis_s = SecondsSince(analysis_start);
    best_tables = std::min(best_tables, tables_s);
    best_analysis = std::min(best_analysis, analysis_s);
    best_whole = std::min(best_whole, tables_s + analysis_s);
  }
  std::printf("pay table 1,2,3,4,6,9,25,50,800 Jacks or Better: return %s\n",
              FractionText(result).c_str());
  std::printf("tables:          %8.2f ms (best of %d)\n", best_tables * 1e3, kRuns);
  std::printf("full analysis:   %8.2f ms (best of %d)\n", best_analysis * 1e3, kRuns);
  std::printf("whole run:       %8.2f ms (best of %d)\n", best_whole * 1e3, kRuns);

  const HoldTables tables = BuildHoldTables(full_pay);
  const std::vector<FiveCards> hands = RandomHands(1'000'000);
  // Adding up the masks and printing the sum keeps the compiler from dropping the timed calls;
  // being unsigned, it may wrap without harm.
  unsigned checksum = 0;
  auto start = Clock::now();
  for (const FiveCards& hand : hands) {
    std::array<int, 5> from{};
    const HoldPick pick = BestHold(tables, KeysOfSubsets(SortByRank(hand, from)));
    checksum += pick.mask;
  }
  // One pair of clock readings spans all the hands, so the clock's own cost vanishes in the
  // average; sorting and key building are included.
  const double best_hold_s = SecondsSince(start);
  start = Clock::now();
  // Must not exceed the number of hands dealt above, since hands[i] is not bounds-checked.
  constexpr int kRankedHands = 200'000;
  for (int i = 0; i < kRankedHands; ++i) checksum += RankHolds(tables, hands[i])[0].hold.mask;
  const double ranking_s = SecondsSince(start);
  std::printf("best hold:       %8.3f us per hand (average over %zu random hands)\n",
              best_hold_s * 1e6 / static_cast<double>(hands.size()), hands.size());
  std::printf("all 32 ranked:   %8.3f us per hand (average over %d random hands)\n",
              ranking_s * 1e6 / kRankedHands, kRankedHands);

  // The chart as --strategy makes it, the hold patterns of the pair rule included.
  double best_chart = 1e9;
  std::size_t chart_lines = 0;
  for (int run = 0; run < kRuns; ++run) {
    const auto chart_start = Clock::now();
    const StrategyChart chart = BuildStrategyChart(tables, HoldPatterns(full_pay.pairs));
    // Read while the chart still exists, so freeing it is not timed; its line count is copied out
    // before it goes.
    best_chart = std::min(best_chart, SecondsSince(chart_start));
    chart_lines = chart.lines.size();
  }
  std::printf("strategy chart:  %8.2f ms (best of %d, %zu lines)\n", best_chart * 1e3, kRuns,
              chart_lines);
  std::printf("(checksum %u)\n", checksum);
  return 0;
}
