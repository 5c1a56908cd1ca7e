// The strategy chart: the kinds of hold it names, and its return when it plays
// every one of the 2,598,960 deals (by their suit classes, with their weights).
#include "odds/strategy_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "odds/deal_classes.h"
#include "odds/odds_command.h"
#include "odds/table_analysis.h"
#include "support/brute_force.h"
#include "support/case_name.h"

namespace dealwise {
namespace {

using test::PrintTo;

// ---- Naming the kinds ----

struct KindCase {
  std::vector<int> ranks;  // ascending, ace 1
  bool one_suit;
  PairRule rule;
  const char* family;  // "" when no line names such a hold
  const char* variant;
};
void PrintTo(const KindCase& c, std::ostream* os) {
  for (int r : c.ranks) *os << r << ' ';
  *os << (c.one_suit ? "suited" : "unsuited");
}

class HoldKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(HoldKinds, NameTheHoldAsChartsDo) {
  const KindCase& c = GetParam();
  HoldPattern pattern;
  const bool named = DescribeHold(c.ranks, c.one_suit, c.rule, pattern);
  EXPECT_EQ(named, std::string(c.family) != "");
  if (named) {
    EXPECT_EQ(pattern.family, c.family);
    EXPECT_EQ(pattern.variant, c.variant);
  }
}

constexpr PairRule J = PairRule::Jacks;
constexpr PairRule T = PairRule::Tens;

INSTANTIATE_TEST_SUITE_P(
    Kinds, HoldKinds,
    ::testing::Values(
        KindCase{{}, false, J, "discard everything", ""},
        KindCase{{1, 10, 11, 12, 13}, true, J, "royal flush", ""},
        KindCase{{9, 10, 11, 12, 13}, true, J, "straight flush", ""},
        // The game's rule: A-2-3-4-5 of one suit is a straight flush.
        KindCase{{1, 2, 3, 4, 5}, true, J, "straight flush", ""},
        KindCase{{1, 2, 3, 4, 5}, false, J, "straight", ""},
        KindCase{{2, 2, 2, 5, 5}, false, J, "full house", ""},
        KindCase{{2, 5, 9, 11, 13}, true, J, "flush", ""},
        KindCase{{2, 3, 4, 5, 7}, false, J, "", ""},
        KindCase{{4, 4, 4, 4}, false, J, "four of a kind", ""},
        KindCase{{4, 4, 4, 4, 9}, false, J, "four of a kind", ""},
        KindCase{{2, 2, 5, 5}, false, J, "two pair", ""}, KindCase{{2, 2, 5, 6}, false, J, "", ""},
        KindCase{{2, 2, 2}, false, J, "three of a kind", ""},
        KindCase{{2, 2, 2, 9}, false, J, "", ""}, KindCase{{11, 11}, false, J, "paying pair", ""},
        KindCase{{10, 10}, false, J, "low pair", ""},
        KindCase{{10, 10}, false, T, "paying pair", ""},
        KindCase{{1, 11, 12, 13}, true, J, "4 to a royal flush", ""},
        KindCase{{9, 10, 11, 12}, true, J, "4 to a straight flush", "open"},
        KindCase{{9, 10, 12, 13}, true, J, "4 to a straight flush", "inside"},
        KindCase{{1, 2, 3, 4}, true, J, "4 to a straight flush", "inside"},
        KindCase{{2, 5, 9, 12}, true, J, "4 to a flush", "1 high card"},
        KindCase{{10, 11, 12, 13}, false, J, "4 to an outside straight", "3 high cards"},
        KindCase{{10, 11, 12, 13}, false, T, "4 to an outside straight", "4 high cards"},
        KindCase{{1, 11, 12, 13}, false, J, "4 to an inside straight", "4 high cards"},
        KindCase{{1, 2, 3, 4}, false, J, "4 to an inside straight", "1 high card"},
        KindCase{{2, 3, 4, 5}, false, J, "4 to an outside straight", "no high card"},
        KindCase{{1, 12, 13}, true, J, "3 to a royal flush", "AKQ"},
        KindCase{{10, 11, 13}, true, J, "3 to a royal flush", "KJT"},
        KindCase{{5, 6, 7}, true, J, "3 to a straight flush", "no high card and 3 straights open"},
        KindCase{{2, 3, 4}, true, J, "3 to a straight flush", "no high card and 2 straights open"},
        KindCase{{1, 2, 3}, true, J, "3 to a straight flush", "1 high card and 1 straight open"},
        KindCase{{2, 7, 9}, true, J, "3 to a flush", "no high card"},
        KindCase{{11, 12, 13}, false, J, "3 high cards, unsuited", "KQJ"},
        KindCase{{5, 6, 8}, false, J, "3 to a straight", "no high card and 2 straights open"},
        KindCase{{3, 3, 7}, false, J, "", ""},
        KindCase{{11, 12}, true, J, "2 to a royal flush", "QJ"},
        KindCase{{11, 12}, false, J, "2 high cards, unsuited", "QJ"},
        KindCase{{10, 11}, false, J, "", ""},
        KindCase{{10, 11}, false, T, "2 high cards, unsuited", "JT"},
        KindCase{{1}, true, J, "1 high card", "A"}, KindCase{{10}, true, J, "", ""},
        KindCase{{10}, true, T, "1 high card", "T"}));

// The table lookup by the keys of a deal names every subset as the ranks and
// suits of its cards do.
TEST(HoldKinds, LookupByTheDealKeysAgreesWithTheNames) {
  const HoldPatterns patterns(PairRule::Jacks);
  for (const char* text :
       {"AH KH QH JH 9S", "2C 2D 2S 9H 9C", "5S 6S 7S 8D KH", "3H 8H TH JC QD"}) {
    std::array<int, 5> from{};
    const FiveCards by_rank = SortByRank(test::Hand(text), from);
    const SubsetKeys keys = KeysOfSubsets(by_rank);
    for (unsigned m = 0; m < 32; ++m) {
      std::vector<int> ranks;
      std::vector<int> suits;
      for (int i = 0; i < 5; ++i) {
        if (m & (1u << i)) {
          ranks.push_back(by_rank[static_cast<std::size_t>(i)].rank);
          suits.push_back(by_rank[static_cast<std::size_t>(i)].suit);
        }
      }
      const bool one_suit = !suits.empty() && std::count(suits.begin(), suits.end(), suits[0]) ==
                                                  static_cast<std::ptrdiff_t>(suits.size());
      HoldPattern expected;
      const int id = patterns.PatternOf(keys, m);
      ASSERT_EQ(DescribeHold(ranks, one_suit, PairRule::Jacks, expected), id != kNoPattern)
          << text << " subset " << m;
      if (id == kNoPattern) continue;
      EXPECT_EQ(patterns.Pattern(id).family, expected.family) << text << " subset " << m;
      EXPECT_EQ(patterns.Pattern(id).variant, expected.variant) << text << " subset " << m;
    }
  }
}

// ---- The chart over every deal ----

PayTable TableOf(std::array<int, 9> multiples, PairRule pairs = PairRule::Jacks) {
  PayTable table;
  table.multiples = multiples;
  table.pairs = pairs;
  return table;
}

struct Played {
  Int128 deals = 0;
  Fraction most;   // holding the set a line fits that is worth more
  Fraction least;  // holding the one worth less
};

// Plays each deal class by the chart, line by line: the first line that fits
// any of its 32 holds decides, weighted by the deals in the class.
Played PlayEveryDeal(const HoldTables& tables, const HoldPatterns& patterns,
                     const std::vector<int>& lines) {
  Played played;
  Int128 most = 0, least = 0;
  ForEachDealClass([&](const FiveCards& by_rank, int deals) {
    const SubsetKeys keys = KeysOfSubsets(by_rank);
    std::array<int64_t, 32> totals;
    SupersetTotals(tables.payout, keys, totals);
    ExcludeDiscards(totals);
    played.deals += deals;
    for (int line : lines) {
      int64_t high = -1, low = -1;
      for (unsigned m = 0; m < 32; ++m) {
        if (patterns.PatternOf(keys, m) != line) continue;
        const int64_t value = totals[m] * kHoldScale[kSubsetSize[m]];
        high = std::max(high, value);
        low = low < 0 ? value : std::min(low, value);
      }
      if (high < 0) continue;
      most += static_cast<Int128>(deals) * high;
      least += static_cast<Int128>(deals) * low;
      return;
    }
    ADD_FAILURE() << "no line fits a deal";
  });
  const Int128 whole = static_cast<Int128>(kDeals) * kCommonDraws;
  played.most = Fraction(most, whole);
  played.least = Fraction(least, whole);
  return played;
}

// How far below best play, as a share of best play's return.
double ShareBelow(const Fraction& best, const Fraction& chart) {
  return ToDouble(best - chart) / ToDouble(best);
}

// The first line of that family, with or without its variants.
std::size_t LineOf(const std::vector<std::string>& lines, const std::string& text) {
  const auto it = std::find_if(lines.begin(), lines.end(), [&text](const std::string& line) {
    return line == text || line.rfind(text + " (", 0) == 0;
  });
  EXPECT_NE(it, lines.end()) << "no line \"" << text << "\"";
  return static_cast<std::size_t>(it - lines.begin());
}

struct ChartCase {
  const char* name;
  PayTable table;
};

class ChartOverEveryDeal : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartOverEveryDeal, ReturnsWithinThreeHundredthsOfAPercentOfBestPlay) {
  const PayTable& table = GetParam().table;
  const HoldTables tables = BuildHoldTables(table);
  const HoldPatterns patterns(table.pairs);
  const StrategyChart chart = BuildStrategyChart(tables, patterns);

  const Played played = PlayEveryDeal(tables, patterns, chart.order);
  EXPECT_EQ(played.deals, kDeals);
  EXPECT_EQ(played.most, chart.chart_return);
  EXPECT_EQ(played.least, chart.least_return);
  EXPECT_EQ(chart.best_return, AnalyzeTable(tables).expected_return);
  EXPECT_LE(ShareBelow(chart.best_return, chart.chart_return), 0.0003);
  EXPECT_LE(ShareBelow(chart.best_return, chart.least_return), 0.0003);
  EXPECT_GE(ShareBelow(chart.best_return, chart.least_return), 0.0);

  ASSERT_FALSE(chart.lines.empty());
  EXPECT_EQ(chart.lines.front(), "royal flush");
  EXPECT_EQ(chart.lines.back(), "discard everything");
  // Orders every published chart of these games agrees on.
  EXPECT_LT(LineOf(chart.lines, "four of a kind"), LineOf(chart.lines, "4 to a royal flush"));
  EXPECT_LT(LineOf(chart.lines, "4 to a royal flush"), LineOf(chart.lines, "paying pair"));
  EXPECT_LT(LineOf(chart.lines, "two pair"), LineOf(chart.lines, "paying pair"));
  EXPECT_LT(LineOf(chart.lines, "paying pair"), LineOf(chart.lines, "4 to a flush"));
  EXPECT_LT(LineOf(chart.lines, "4 to a flush"), LineOf(chart.lines, "low pair"));
  EXPECT_LT(LineOf(chart.lines, "low pair"), LineOf(chart.lines, "1 high card"));

  // The same table gives the same chart.
  const StrategyChart again = BuildStrategyChart(tables, patterns);
  EXPECT_EQ(again.order, chart.order);
  EXPECT_EQ(again.lines, chart.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ChartOverEveryDeal,
    ::testing::Values(ChartCase{"FullPayJacksOrBetter", TableOf({1, 2, 3, 4, 6, 9, 25, 50, 800})},
                      ChartCase{"TheGamesDefault", TableOf({1, 2, 3, 4, 6, 9, 25, 50, 100})},
                      ChartCase{"TensOrBetter",
                                TableOf({1, 2, 3, 4, 5, 6, 25, 50, 800}, PairRule::Tens)}),
    test::CaseName);

// ---- The command ----

TEST(StrategyCommand, PrintsTheChartWithItsReturn) {
  std::ostringstream out, err;
  ASSERT_EQ(RunOdds({"--strategy", "--multiples", "1,2,3,4,6,9,25,50,800"}, out, err), 0)
      << err.str();
  const std::string text = out.str();
  EXPECT_NE(text.find("Dealwise strategy: Jacks or Better, multiples 1,2,3,4,6,9,25,50,800"),
            std::string::npos);
  EXPECT_NE(text.find("   1  royal flush\n"), std::string::npos);
  EXPECT_NE(text.find("  4 to a royal flush\n"), std::string::npos);
  const HoldTables tables = BuildHoldTables(TableOf({1, 2, 3, 4, 6, 9, 25, 50, 800}));
  const StrategyChart chart = BuildStrategyChart(tables, HoldPatterns(PairRule::Jacks));
  EXPECT_NE(text.find("Return of this chart: " +
                      DecimalText(chart.chart_return * Fraction(100, 1), 6) + "% of the bet"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Best play:            99.543904%"), std::string::npos) << text;
  EXPECT_EQ(err.str(), "");
}

TEST(StrategyCommand, RefusesAHandBesideIt) {
  std::ostringstream out, err;
  EXPECT_EQ(RunOdds({"--strategy", "--hand", "AH KH QH JH 9S"}, out, err), kOddsUsageError);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("--strategy and --hand do not go together"), std::string::npos);
}

}  // namespace
}  // namespace dealwise
