// The strategy chart: the kinds of hold it names, and its return when it plays
// every one of the 2,598,960 deals (by their suit classes, with their weights).
#include "odds/strategy_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "odds/chart_deals.h"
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
  bool flush_penalty = false;  // another card of the suit is thrown away
};
// Printed by GoogleTest for a failing case, in place of the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) {
  for (int r : c.ranks) *os << r << ' ';
  *os << (c.one_suit ? "suited" : "unsuited");
}

class HoldKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(HoldKinds, NameTheHoldAsChartsDo) {
  const KindCase& c = GetParam();
  HoldPattern pattern;
  const bool named = DescribeHold(c.ranks, c.one_suit, c.rule, pattern, c.flush_penalty);
  EXPECT_EQ(named, std::string(c.family) != "");
  if (named) {
    EXPECT_EQ(pattern.family, c.family);
    EXPECT_EQ(pattern.variant, c.variant);
  }
}

// Short names to keep the rows below readable. Under J the high cards are jack to ace; under T the
// ten joins them, which turns a pair of tens from a low pair into a paying pair.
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
        // Five cards held as they are make what they already are.
        KindCase{{2, 3, 4, 5, 7}, false, J, "all five cards", "no win"},
        KindCase{{2, 2, 5, 5, 9}, false, J, "all five cards", "two pair"},
        KindCase{{2, 5, 9, 11, 11}, false, J, "all five cards", "paying pair"},
        KindCase{{2, 5, 9, 10, 10}, false, J, "all five cards", "no win"},
        KindCase{{2, 5, 9, 10, 10}, false, T, "all five cards", "paying pair"},
        KindCase{{2, 2, 2, 5, 9}, false, J, "all five cards", "three of a kind"},
        KindCase{{4, 4, 4, 4}, false, J, "four of a kind", ""},
        KindCase{{4, 4, 4, 4, 9}, false, J, "four of a kind", ""},
        KindCase{{2, 2, 5, 5}, false, J, "two pair", ""},
        KindCase{{2, 2, 5, 6}, false, J, "low pair and two kickers", ""},
        KindCase{{5, 6, 12, 12}, false, J, "paying pair and two kickers", ""},
        KindCase{{2, 2, 2}, false, J, "three of a kind", ""},
        KindCase{{2, 2, 2, 9}, false, J, "three of a kind and a kicker", ""},
        KindCase{{11, 11}, false, J, "paying pair", ""},
        KindCase{{10, 10}, false, J, "low pair", ""},
        KindCase{{10, 10}, false, T, "paying pair", ""},
        KindCase{{1, 11, 12, 13}, true, J, "4 to a royal flush", "AKQJ"},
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
        KindCase{{3, 3, 7}, false, J, "low pair and a kicker", ""},
        KindCase{{3, 13, 13}, false, J, "paying pair and a kicker", ""},
        KindCase{{2, 5, 13}, false, J, "3 unsuited cards", "1 high card"},
        KindCase{{11, 12}, true, J, "2 to a royal flush", "QJ"},
        KindCase{{11, 12}, false, J, "2 high cards, unsuited", "QJ"},
        KindCase{{10, 11}, false, J, "2 unsuited cards", "1 high card and 4 straights open"},
        KindCase{{2, 9}, false, J, "2 unsuited cards", "no high card"},
        KindCase{{2, 9}, true, J, "2 to a flush", "no high card"},
        KindCase{{2, 5, 8, 12}, false, J, "4 unsuited cards", "1 high card"},
        // A flush penalty makes a kind of its own for two or three cards of one suit.
        KindCase{{11, 12}, true, J, "2 to a royal flush", "QJ, flush penalty", true},
        KindCase{{11, 12, 13}, true, J, "3 to a royal flush", "KQJ, flush penalty", true},
        KindCase{{2, 7, 9}, true, J, "3 to a flush", "no high card, flush penalty", true},
        KindCase{{5, 6, 7},
                 true,
                 J,
                 "3 to a straight flush",
                 "no high card and 3 straights open, flush penalty",
                 true},
        KindCase{{1, 11, 12, 13}, true, J, "", "", true},
        KindCase{{11, 12}, false, J, "", "", true}, KindCase{{11, 11}, false, J, "", "", true},
        KindCase{{13}, true, J, "1 high card", "K, flush penalty", true},
        KindCase{{5}, false, J, "1 low card", "5, flush penalty", true},
        KindCase{{10, 11}, false, T, "2 high cards, unsuited", "JT"},
        KindCase{{1}, true, J, "1 high card", "A"}, KindCase{{10}, true, J, "1 low card", "T"},
        KindCase{{10}, true, T, "1 high card", "T"}));

// The kind of a hold by its cards: its ranks, whether it lies in one suit, and
// whether another dealt card of that suit is thrown away; the name's id as
// HoldPatterns numbers it (kNoPattern for none).
int KindByCards(const HoldPatterns& patterns, const FiveCards& by_rank, unsigned m, PairRule rule) {
  std::array<int, 5> ranks{}, suits{};
  std::size_t held = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    if (m & (1u << i)) {
      ranks[held] = by_rank[i].rank;
      suits[held++] = by_rank[i].suit;
    }
  }
  const bool one_suit =
      held > 0 && std::count(suits.begin(), suits.begin() + static_cast<std::ptrdiff_t>(held),
                             suits[0]) == static_cast<std::ptrdiff_t>(held);
  bool penalty = false;
  for (std::size_t i = 0; i < 5; ++i) {
    if (!(m & (1u << i)) && one_suit && by_rank[i].suit == suits[0]) penalty = true;
  }
  // Named once for each ranks, suit and penalty, then looked up by the ranks' index.
  static std::array<std::vector<int>, 2> named;
  std::vector<int>& of_rule = named[rule == PairRule::Tens ? 1 : 0];
  if (of_rule.empty()) of_rule.assign(4 * kRankMultisets, -2);
  int& memo =
      of_rule[static_cast<std::size_t>(RankMultisetIndex(std::span(ranks.data(), held))) * 4 +
              (one_suit ? 2u : 0u) + (penalty ? 1u : 0u)];
  if (memo != -2) return memo;
  const std::vector<int> ascending(ranks.begin(),
                                   ranks.begin() + static_cast<std::ptrdiff_t>(held));
  HoldPattern pattern;
  int found = kNoPattern;
  if (DescribeHold(ascending, one_suit, rule, pattern, penalty) ||
      (penalty && DescribeHold(ascending, one_suit, rule, pattern))) {
    for (int id = 0; id < patterns.Count() && found == kNoPattern; ++id) {
      if (patterns.Pattern(static_cast<std::size_t>(id)).family == pattern.family &&
          patterns.Pattern(static_cast<std::size_t>(id)).variant == pattern.variant)
        found = id;
    }
    EXPECT_NE(found, kNoPattern) << "no id for " << pattern.family << " (" << pattern.variant
                                 << ")";
  }
  memo = found;
  return found;
}

// The lookup by the keys of a deal, and the chart's own by suit classes, name
// every subset as the ranks and suits of its cards do.
TEST(HoldKinds, LookupsAgreeWithTheNames) {
  const HoldPatterns patterns(PairRule::Jacks);
  for (const char* text : {"AH KH QH JH 9S", "2C 2D 2S 9H 9C", "5S 6S 7S 8D KH", "3H 8H TH JC QD",
                           "3H 8H TH JH QH", "3H 8C TH JH QC"}) {
    std::array<int, 5> from{};
    const FiveCards by_rank = SortByRank(test::Hand(text), from);
    const SubsetKeys keys = KeysOfSubsets(by_rank);
    for (unsigned m = 0; m < 32; ++m) {
      const int id = KindByCards(patterns, by_rank, m, PairRule::Jacks);
      const int plain = patterns.PatternOf(keys, m);
      if (patterns.HasPenalty(static_cast<std::size_t>(id))) {
        EXPECT_EQ(patterns.TwinOf(static_cast<std::size_t>(id)), plain) << text << " subset " << m;
      } else {
        EXPECT_EQ(id, plain) << text << " subset " << m;
      }
    }
  }
  // Every class of some patterns, by the chart's own lookup.
  const PatternShapes& all = ThePatternShapes();
  std::vector<Kind> every(patterns.Kinds());
  for (std::size_t k = 0; k < every.size(); ++k) every[k] = static_cast<Kind>(k);
  int holds = 0, penalties = 0;
  for (std::size_t p = 0; p < all.Count(); p += 97) {
    const PatternKinds kinds(patterns, all.patterns[p], every);
    for (const ShapeClass& shape_class : all.ShapeOfPattern(p).classes) {
      const SuitClass c{static_cast<uint16_t>(p), shape_class.deals, shape_class.cards};
      const FiveCards cards = CardsOfClass(all.patterns[p], c);
      std::array<Kind, 32> all_kinds;
      kinds.KindsOf(c, all_kinds);
      for (unsigned m = 0; m < 32; ++m) {
        const int id = KindByCards(patterns, cards, m, PairRule::Jacks);
        const Kind kind = kinds.KindOf(c, m);
        EXPECT_EQ(all_kinds[m], kind) << "pattern " << p << " subset " << m;
        ASSERT_EQ(kind == kNoKind ? kNoPattern : static_cast<int>(kind), id)
            << "pattern " << p << " cards " << static_cast<int>(c.group[0]) << ","
            << static_cast<int>(c.group[1]) << " subset " << m;
        ++holds;
        if (id != kNoPattern && patterns.HasPenalty(static_cast<std::size_t>(id))) ++penalties;
      }
    }
  }
  EXPECT_GT(holds, 10000);
  EXPECT_GT(penalties, 100);
}

// ---- The chart over every deal ----

PayTable TableOf(std::array<int, 9> multiples, PairRule pairs = PairRule::Jacks) {
  PayTable table;
  table.multiples = multiples;
  table.pairs = pairs;
  return table;
}

struct Played {
  // Adds up the weights of the classes, to show that together they cover the full number of deals.
  Int128 deals = 0;
  Fraction most;   // holding the set a line fits that is worth more
  Fraction least;  // holding the one worth less
};

// Plays each deal class by the chart, line by line: the first line that fits
// any of its 32 holds decides, weighted by the deals in the class. The kind of
// each hold comes from its cards (KindByCards), not from the chart's tables.
Played PlayEveryDeal(const HoldTables& tables, const HoldPatterns& patterns,
                     const std::vector<int>& lines) {
  Played played;
  Int128 most = 0, least = 0;
  std::vector<std::size_t> line_of(patterns.Kinds(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) line_of[static_cast<std::size_t>(lines[i])] = i;
  ForEachDealClass([&](const FiveCards& by_rank, int deals) {
    const SubsetKeys keys = KeysOfSubsets(by_rank);
    std::array<int64_t, 32> totals;
    SupersetTotals(tables.payout, keys, totals);
    ExcludeDiscards(totals);
    std::array<int, 32> kind_of;
    for (unsigned m = 0; m < 32; ++m)
      kind_of[m] = KindByCards(patterns, by_rank, m, tables.table.pairs);
    played.deals += deals;
    // The first line that fits any hold, and the holds it fits.
    std::size_t first = lines.size();
    for (unsigned m = 0; m < 32; ++m) {
      if (kind_of[m] != kNoPattern)
        first = std::min(first, line_of[static_cast<std::size_t>(kind_of[m])]);
    }
    if (first == lines.size()) {
      ADD_FAILURE() << "no line fits a deal";
      return;
    }
    int64_t high = -1, low = -1;
    for (unsigned m = 0; m < 32; ++m) {
      if (kind_of[m] != lines[first]) continue;
      const int64_t value = totals[m] * kHoldScale[kSubsetSize[m]];
      high = std::max(high, value);
      low = low < 0 ? value : std::min(low, value);
    }
    most += static_cast<Int128>(deals) * high;
    least += static_cast<Int128>(deals) * low;
  });
  const Int128 whole = static_cast<Int128>(kDeals) * kCommonDraws;
  played.most = Fraction(most, whole);
  played.least = Fraction(least, whole);
  return played;
}

// How far below best play, as a share of best play's return.
double ShareBelow(const Fraction& best, const Fraction& chart) {
  // The subtraction is done on exact fractions and only the results become doubles, so a tiny gap
  // is not lost to rounding. The best return must not be zero.
  return ToDouble(best - chart) / ToDouble(best);
}

// The first line of that family, with or without its variants.
std::size_t LineOf(const std::vector<std::string>& lines, const std::string& text) {
  // Accepts the bare name or the name followed by " (", the start of a variant. A plain prefix
  // test would also accept a longer name that merely begins the same way.
  const auto it = std::find_if(lines.begin(), lines.end(), [&text](const std::string& line) {
    return line == text || line.rfind(text + " (", 0) == 0;
  });
  // This failure does not stop the test: a missing line gives the index one past the end, so the
  // order checks that use it still run.
  EXPECT_NE(it, lines.end()) << "no line \"" << text << "\"";
  return static_cast<std::size_t>(it - lines.begin());
}

// The chart's figures are those of playing it deal by deal, and it is the
// same chart every time.
void ExpectPlayedAsComputed(const PayTable& table, const StrategyChart& chart) {
  const HoldTables tables = BuildHoldTables(table);
  const HoldPatterns patterns(table.pairs);
  const Played played = PlayEveryDeal(tables, patterns, chart.order);
  EXPECT_EQ(played.deals, kDeals);
  EXPECT_EQ(played.most, chart.chart_return);
  EXPECT_EQ(played.least, chart.least_return);
  EXPECT_EQ(chart.best_return, AnalyzeTable(tables).expected_return);
  ASSERT_FALSE(chart.lines.empty());
  EXPECT_EQ(std::set<int>(chart.order.begin(), chart.order.end()).size(), chart.order.size());
  EXPECT_LE(chart.lines.size(), chart.order.size());
  const StrategyChart again = BuildStrategyChart(tables, patterns);
  EXPECT_EQ(again.order, chart.order);
  EXPECT_EQ(again.lines, chart.lines);
}

struct ChartCase {
  const char* name;
  PayTable table;
  // The most the chart may give up: this share of best play's return, or,
  // where that is 0, this much of the bet.
  Fraction most_share;
  Fraction most_given_up;
  std::size_t most_lines;
};

class ChartOverEveryDeal : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartOverEveryDeal, GivesUpNoMoreThanItsBoundWithinItsLines) {
  const ChartCase& c = GetParam();
  const HoldTables tables = BuildHoldTables(c.table);
  const StrategyChart chart = BuildStrategyChart(tables, HoldPatterns(c.table.pairs));
  ExpectPlayedAsComputed(c.table, chart);

  const Fraction given_up = chart.best_return - chart.chart_return;
  const Fraction most =
      c.most_share.numerator != 0 ? c.most_share * chart.best_return : c.most_given_up;
  EXPECT_GE(given_up.numerator, 0);
  // given_up <= most, compared exactly.
  EXPECT_GE((most - given_up).numerator, 0)
      << "gives up " << DecimalText(given_up * Fraction(100, 1), 6) << "% of the bet";
  EXPECT_LE(chart.lines.size(), c.most_lines);
  EXPECT_LE(ShareBelow(chart.best_return, chart.least_return), 0.0003);
  EXPECT_GE(ShareBelow(chart.best_return, chart.least_return),
            ShareBelow(chart.best_return, chart.chart_return));

  EXPECT_EQ(chart.lines.front(), "royal flush");
  EXPECT_EQ(chart.lines.back(), "discard everything");
  // Orders every published chart of these games agrees on.
  EXPECT_LT(LineOf(chart.lines, "four of a kind"), LineOf(chart.lines, "4 to a royal flush"));
  EXPECT_LT(LineOf(chart.lines, "4 to a royal flush"), LineOf(chart.lines, "paying pair"));
  EXPECT_LT(LineOf(chart.lines, "two pair"), LineOf(chart.lines, "paying pair"));
  EXPECT_LT(LineOf(chart.lines, "paying pair"), LineOf(chart.lines, "4 to a flush"));
  EXPECT_LT(LineOf(chart.lines, "4 to a flush"), LineOf(chart.lines, "low pair"));
  EXPECT_LT(LineOf(chart.lines, "low pair"), LineOf(chart.lines, "1 high card"));
}

// The bounds: for 9/6 Jacks or Better 0.0003 % of best play's return in at
// most 35 lines; for the others what the charts gave up before their kinds
// knew flush penalties and kickers (0.000688, 0.001529 and 0.003960 % of the bet).
INSTANTIATE_TEST_SUITE_P(
    Tables, ChartOverEveryDeal,
    ::testing::Values(ChartCase{"FullPayJacksOrBetter", TableOf({1, 2, 3, 4, 6, 9, 25, 50, 800}),
                                Fraction(3, 1000000), Fraction(), 35},
                      ChartCase{"TheGamesDefault", TableOf({1, 2, 3, 4, 6, 9, 25, 50, 100}),
                                Fraction(), Fraction(688, 100000000), 37},
                      ChartCase{"EightFive", TableOf({1, 2, 3, 4, 5, 8, 25, 50, 800}), Fraction(),
                                Fraction(1529, 100000000), 37},
                      ChartCase{"TensOrBetter",
                                TableOf({1, 2, 3, 4, 5, 6, 25, 50, 800}, PairRule::Tens),
                                Fraction(), Fraction(3960, 100000000), 44}),
    test::CaseName);

// Tables unlike any published one, where best play keeps one pair of a two
// pair, a pair with kickers, all five cards or a lone ten: the chart's kinds
// say so, and it gives up at most 0.1 % of best play's return in at most 35
// lines.
struct OddCase {
  const char* name;
  PayTable table;
};

class OddTables : public ::testing::TestWithParam<OddCase> {};

TEST_P(OddTables, GiveUpAtMostATenthOfAPercent) {
  const PayTable& table = GetParam().table;
  const HoldTables tables = BuildHoldTables(table);
  const StrategyChart chart = BuildStrategyChart(tables, HoldPatterns(table.pairs));
  ExpectPlayedAsComputed(table, chart);
  EXPECT_LE(ShareBelow(chart.best_return, chart.chart_return), 0.001)
      << "gives up " << DecimalText((chart.best_return - chart.chart_return) * Fraction(100, 1), 6)
      << "% of " << DecimalText(chart.best_return * Fraction(100, 1), 6) << "%";
  EXPECT_LE(chart.lines.size(), 35u);
}

// A few tables as the odds fuzz target draws them: any multiple 0 to 9999,
// either pair rule, from a fixed seed.
std::vector<OddCase> DrawnTables() {
  std::vector<OddCase> cases = {
      {"RoyalOnly", TableOf({0, 0, 0, 0, 0, 0, 0, 0, 9999})},
      {"PairOnly", TableOf({1, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"TwoPairOnlyTens", TableOf({0, 9999, 0, 0, 0, 0, 0, 0, 0}, PairRule::Tens)},
      {"StraightOnly", TableOf({0, 0, 0, 9999, 0, 0, 0, 0, 0})},
      {"FlushOnlyTens", TableOf({0, 0, 0, 0, 9999, 0, 0, 0, 0}, PairRule::Tens)},
      {"ThreesOnly", TableOf({0, 0, 9999, 0, 0, 0, 0, 0, 0})},
      {"StraightFlushOnly", TableOf({0, 0, 0, 0, 0, 0, 0, 9999, 0})},
      // A straight worth more than all but the royal flush: every deal is
      // played before "discard everything", and the last lines could trade
      // places for ever while the chart was fitted into its lines.
      {"BigStraight", TableOf({1, 2, 3, 42, 3, 4, 6, 9, 2550})},
      {"BigStraightTens", TableOf({1, 2, 3, 42, 6, 9, 25, 1, 800}, PairRule::Tens)},
      {"HugeRoyal", TableOf({1, 2, 3, 4, 6, 9, 25, 50, 9999})},
      {"PairAboveAll", TableOf({9999, 1, 3, 4, 6, 9, 25, 50, 800})},
  };
  static const char* const kNames[] = {"Drawn1", "Drawn2", "Drawn3", "Drawn4", "Drawn5", "Drawn6"};
  std::mt19937 random(20270102);
  for (const char* name : kNames) {
    std::array<int, 9> multiples{};
    // Half of them with a few large multiples among zeros, as the fuzz corpus has them.
    const bool sparse = random() % 2 == 0;
    for (int& m : multiples)
      m = static_cast<int>(sparse ? (random() % 3 == 0 ? random() % 10000 : 0) : random() % 10000);
    cases.push_back(
        {name, TableOf(multiples, random() % 2 == 0 ? PairRule::Jacks : PairRule::Tens)});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Tables, OddTables, ::testing::ValuesIn(DrawnTables()), test::CaseName);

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
  const Fraction share(
      (chart.best_return - chart.chart_return).numerator * chart.best_return.denominator,
      (chart.best_return - chart.chart_return).denominator * chart.best_return.numerator);
  std::ostringstream summary;
  summary << "\n"
          << chart.lines.size() << " lines; the chart gives up "
          << DecimalText(share * Fraction(100, 1), 6) << "% of best play's return\n";
  EXPECT_NE(text.find(summary.str()), std::string::npos) << text;
  EXPECT_EQ(err.str(), "");
}

// The two options ask for different reports, so the command refuses the pair and writes neither
// report.
TEST(StrategyCommand, RefusesAHandBesideIt) {
  std::ostringstream out, err;
  EXPECT_EQ(RunOdds({"--strategy", "--hand", "AH KH QH JH 9S"}, out, err), kOddsUsageError);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("--strategy and --hand do not go together"), std::string::npos);
}

}  // namespace
}  // namespace dealwise
