// What whole pay tables return with best play.
#include "odds/table_analysis.h"

#include <gtest/gtest.h>

#include "odds/deal_classes.h"
#include "odds/hold_choice.h"

namespace dealwise {
namespace {

PayTable TableOf(std::array<int, 9> multiples, PairRule pairs = PairRule::Jacks) {
  PayTable table;
  table.multiples = multiples;
  table.pairs = pairs;
  return table;
}

Int128 Choose(int n, int k) {
  Int128 result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

TEST(TableAnalysis, FullPayJacksOrBetterReturnsItsKnownValue) {
  const TableAnalysis analysis =
      AnalyzeTable(BuildHoldTables(TableOf({1, 2, 3, 4, 6, 9, 25, 50, 800})));
  EXPECT_EQ(analysis.expected_return, Fraction(1653526326983, 1661102543100));
  EXPECT_EQ(DecimalText(analysis.expected_return * Fraction(100, 1), 4), "99.5439");
}

// With nothing paid every hold is worth nothing; the ties go to holding all five, so
// the final hands are the dealt hands, whose numbers follow from counting.
TEST(TableAnalysis, WhenNothingPaysTheDealtHandsStand) {
  for (const PairRule rule : {PairRule::Jacks, PairRule::Tens}) {
    const TableAnalysis analysis =
        AnalyzeTable(BuildHoldTables(TableOf({0, 0, 0, 0, 0, 0, 0, 0, 0}, rule)));
    const Int128 straights_any_suits = 10 * 4 * 4 * 4 * 4 * 4;  // ten runs, any suit for each card
    const Int128 paying_pair_ranks = rule == PairRule::Tens ? 5 : 4;
    std::array<Int128, kClassCount> hands{};
    hands[kRoyalFlush - 1] = 4;
    hands[kStraightFlush - 1] = 9 * 4;
    hands[kFourOfAKind - 1] = 13 * 48;
    hands[kFullHouse - 1] = 13 * Choose(4, 3) * 12 * Choose(4, 2);
    hands[kFlush - 1] = 4 * Choose(13, 5) - 40;
    hands[kStraight - 1] = straights_any_suits - 40;
    hands[kThreeOfAKind - 1] = 13 * Choose(4, 3) * Choose(12, 2) * 16;
    hands[kTwoPair - 1] = Choose(13, 2) * Choose(4, 2) * Choose(4, 2) * 44;
    hands[kQualifyingPair - 1] = paying_pair_ranks * Choose(4, 2) * Choose(12, 3) * 64;
    Int128 paying = 0;
    for (int k = kQualifyingPair; k <= kRoyalFlush; ++k) paying += hands[k - 1];
    hands[kNoWin - 1] = Choose(52, 5) - paying;
    for (int k = 1; k <= kClassCount; ++k) {
      EXPECT_EQ(analysis.class_probability[k - 1], Fraction(hands[k - 1], Choose(52, 5)))
          << "class " << k;
    }
    EXPECT_EQ(analysis.expected_return, Fraction(0, 1));
    EXPECT_EQ(analysis.variance, Fraction(0, 1));
  }
}

// The return comes from the best values and the probabilities from the class counts
// of the chosen holds: two separate sums that must tell the same story.
TEST(TableAnalysis, ProbabilitiesAccountForTheReturnAndTheVariance) {
  for (const PayTable& table :
       {PayTable{}, TableOf({1, 2, 3, 4, 5, 6, 25, 50, 800}, PairRule::Tens),
        TableOf({0, 0, 0, 0, 0, 0, 0, 0, 9999})}) {
    const TableAnalysis analysis = AnalyzeTable(BuildHoldTables(table));
    Fraction total, mean, square;
    for (int k = 1; k <= kClassCount; ++k) {
      const Fraction p = analysis.class_probability[k - 1];
      total = total + p;
      mean = mean + p * Fraction(table.PayoutOf(k), 1);
      square = square + p * Fraction(table.PayoutOf(k) * table.PayoutOf(k), 1);
    }
    EXPECT_EQ(total, Fraction(1, 1)) << MultiplesText(table);
    EXPECT_EQ(mean, analysis.expected_return) << MultiplesText(table);
    EXPECT_EQ(square - mean * mean, analysis.variance) << MultiplesText(table);
  }
}

TEST(TableAnalysis, ScalingEveryMultipleScalesTheReturnAndTheVariance) {
  const TableAnalysis once = AnalyzeTable(BuildHoldTables(PayTable{}));
  const TableAnalysis scaled =
      AnalyzeTable(BuildHoldTables(TableOf({7, 14, 21, 28, 42, 63, 175, 350, 700})));
  EXPECT_EQ(scaled.expected_return, once.expected_return * Fraction(7, 1));
  EXPECT_EQ(scaled.variance, once.variance * Fraction(49, 1));
  EXPECT_EQ(scaled.class_probability, once.class_probability);
}

// The default table, the slow way: the best hold of every one of the 2,598,960 deals,
// without the classes of suits.
TEST(TableAnalysis, DefaultTableAgreesWithEveryDealTakenSeparately) {
  const HoldTables tables = BuildHoldTables(PayTable{});
  Int128 sum = 0;
  int c[5];
  for (c[0] = 1; c[0] <= 48; ++c[0])
    for (c[1] = c[0] + 1; c[1] <= 49; ++c[1])
      for (c[2] = c[1] + 1; c[2] <= 50; ++c[2])
        for (c[3] = c[2] + 1; c[3] <= 51; ++c[3])
          for (c[4] = c[3] + 1; c[4] <= 52; ++c[4]) {
            FiveCards hand;
            for (int i = 0; i < 5; ++i) hand[i] = CardOfCode(c[i]);
            std::array<int, 5> from{};
            sum += BestHold(tables, KeysOfSubsets(SortByRank(hand, from))).scaled_value;
          }
  EXPECT_EQ(AnalyzeTable(tables).expected_return,
            Fraction(sum, static_cast<Int128>(kDeals) * kCommonDraws));
}

// On equal values the ranking's order picks the hold, and with it the final
// hands: the probabilities must be those of every class played by BestHold,
// its final hands counted by the tables. Tables that pay for little tie often.
TEST(TableAnalysis, ProbabilitiesAgreeWithTheBestHoldOfEveryClass) {
  for (const PayTable& table : {TableOf({0, 0, 0, 0, 0, 0, 0, 0, 9999}),
                                TableOf({0, 9999, 0, 0, 0, 0, 0, 0, 0}, PairRule::Tens)}) {
    const HoldTables tables = BuildHoldTables(table);
    const SupersetCounts counts = CountSupersets(table.pairs);
    std::array<Int128, kClassCount> hands{};
    ForEachDealClass([&](const FiveCards& by_rank, int deals) {
      const SubsetKeys keys = KeysOfSubsets(by_rank);
      const unsigned hold = BestHold(tables, keys).mask;
      const unsigned discards = 31u & ~hold;
      const int64_t times = deals * kHoldScale[kSubsetSize[hold]];
      for (unsigned more = discards;; more = (more - 1) & discards) {
        const int64_t sign = (kSubsetSize[more] & 1) ? -1 : 1;
        for (int k = 0; k < kClassCount; ++k)
          hands[k] +=
              static_cast<Int128>(counts.of_class[k].TotalOf(keys, hold | more)) * sign * times;
        if (more == 0) break;
      }
    });
    const TableAnalysis analysis = AnalyzeTable(tables);
    for (int k = 0; k < kClassCount; ++k) {
      EXPECT_EQ(analysis.class_probability[k],
                Fraction(hands[k], static_cast<Int128>(kDeals) * kCommonDraws))
          << MultiplesText(table) << " class " << k + 1;
    }
  }
}

// The deals are shared out over threads in runs: any number of them, and the
// order in which they finish, must give the same exact figures.
TEST(TableAnalysis, IsTheSameOnAnyNumberOfThreads) {
  for (const PayTable& table : {TableOf({1, 2, 3, 4, 6, 9, 25, 50, 800}),
                                TableOf({0, 9999, 0, 0, 0, 0, 0, 0, 1}, PairRule::Tens)}) {
    const HoldTables tables = BuildHoldTables(table);
    const TableAnalysis alone = AnalyzeTable(tables, 1);
    for (int threads : {2, 5, 16}) {
      const TableAnalysis shared = AnalyzeTable(tables, threads);
      EXPECT_EQ(shared.expected_return, alone.expected_return) << threads;
      EXPECT_EQ(shared.class_probability, alone.class_probability) << threads;
      EXPECT_EQ(shared.variance, alone.variance) << threads;
    }
  }
}

// Several tables share the threads: each gets its own analysis, whatever the
// number of threads and tables, the pair rule changing between them too.
TEST(TableAnalysis, SeveralTablesGetTheirOwnAnalysesOnAnyNumberOfThreads) {
  const std::vector<PayTable> tables = {TableOf({1, 2, 3, 4, 6, 9, 25, 50, 800}),
                                        TableOf({1, 2, 3, 4, 5, 6, 25, 50, 800}, PairRule::Tens),
                                        TableOf({0, 0, 0, 0, 0, 0, 0, 0, 9999}), PayTable{},
                                        TableOf({1, 2, 3, 4, 6, 9, 25, 50, 800})};
  std::vector<TableAnalysis> alone;
  for (const PayTable& table : tables) alone.push_back(AnalyzeTable(BuildHoldTables(table), 1));
  for (int threads : {1, 3, 8}) {
    const std::vector<TableAnalysis> shared = AnalyzeTables(tables, threads);
    ASSERT_EQ(shared.size(), tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
      EXPECT_EQ(shared[i].expected_return, alone[i].expected_return) << threads << " table " << i;
      EXPECT_EQ(shared[i].class_probability, alone[i].class_probability)
          << threads << " table " << i;
      EXPECT_EQ(shared[i].variance, alone[i].variance) << threads << " table " << i;
    }
  }
  EXPECT_TRUE(AnalyzeTables({}, 4).empty());
}

}  // namespace
}  // namespace dealwise
