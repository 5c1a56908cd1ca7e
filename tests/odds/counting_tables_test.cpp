// The precounted tables and the inclusion and exclusion over the discards, against
// draws dealt out one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "odds/hold_choice.h"
#include "odds/hold_tables.h"
#include "odds/subset_keys.h"
#include "odds/superset_tables.h"
#include "support/brute_force.h"

namespace dealwise {
namespace {

using test::ClassTally;

// Visits every multiset of 0 to 5 ranks out of 13, which is 1 + 13 + 91 + 455 + 1820 + 6188 = 8568
// of them. Indices that are all in range, all different and kRankMultisets in number leave no gap
// in the numbering.
TEST(RankMultisetIndex, NumbersEveryMultisetOfUpToFiveRanksOnce) {
  std::set<int> seen;
  std::vector<int> ranks;
  auto visit = [&](auto& self, int lowest) -> void {
    const int index = RankMultisetIndex(ranks);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, kRankMultisets);
    EXPECT_TRUE(seen.insert(index).second) << "index " << index << " given twice";
    if (ranks.size() == 5) return;
    // Starting at the last rank pushed keeps the ranks in rising order with repeats allowed, so 1,
    // 2 is visited but 2, 1 is not, and no multiset comes up twice.
    for (int rank = lowest; rank <= 13; ++rank) {
      ranks.push_back(rank);
      self(self, rank);
      ranks.pop_back();
    }
  };
  visit(visit, 1);
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kRankMultisets));
}

// The tables' class counts of the final hands that contain `held` (0 to 5 cards).
ClassTally TableCountsOf(const SupersetCounts& counts, const std::vector<Card>& held) {
  // KeysOfSubsets needs a full deal, so the held cards go first and the lowest card codes not
  // among them fill the rest. The fillers do not count, as the subset mask below leaves them out.
  FiveCards deal;
  std::size_t n = 0;
  for (; n < held.size(); ++n) deal[n] = held[n];
  for (int code = 1; n < 5; ++code) {
    const Card filler = CardOfCode(code);
    if (std::find(held.begin(), held.end(), filler) == held.end()) deal[n++] = filler;
  }
  std::array<int, 5> from{};
  const SubsetKeys keys = KeysOfSubsets(SortByRank(deal, from));
  unsigned subset = 0;
  for (int i = 0; i < 5; ++i) {
    // from[i] is the place in deal of the card sorted to place i, and the held cards have the
    // places below held.size(). With one held card that sorts last, from[4] is 0 and subset
    // becomes 16.
    if (static_cast<std::size_t>(from[i]) < held.size()) subset |= 1u << i;
  }
  ClassTally tally{};
  for (int k = 0; k < kClassCount; ++k) tally[k] = counts.of_class[k].TotalOf(keys, subset);
  return tally;
}

// Reads two characters a card and skips one between cards: "AH AD" is read at positions 0 and 3.
// Empty text gives no cards. A card that does not parse fails the test but is still added, so the
// count stays as written.
std::vector<Card> CardsOf(const std::string& text) {
  std::vector<Card> cards;
  for (std::size_t pos = 0; pos + 2 <= text.size(); pos += 3) {
    Card card;
    std::string error;
    EXPECT_TRUE(ParseCard(text.substr(pos, 2), card, error)) << error;
    cards.push_back(card);
  }
  return cards;
}

// Some cards and the pair rule to count them with.
struct CardsCase {
  const char* cards;
  PairRule rule;
  friend void PrintTo(const CardsCase& c, std::ostream* out) {
    *out << "'" << c.cards << "' " << (c.rule == PairRule::Tens ? "Tens" : "Jacks");
  }
};

// Checks the tables before any discards are excluded, which is why the brute force count gets an
// empty discard list.
class SupersetCountsTest : public testing::TestWithParam<CardsCase> {};

TEST_P(SupersetCountsTest, CountEveryFinalHandThatContainsTheCards) {
  const std::vector<Card> held = CardsOf(GetParam().cards);
  const SupersetCounts counts = CountSupersets(GetParam().rule);
  EXPECT_EQ(TableCountsOf(counts, held), test::CountFinalHands(held, {}, GetParam().rule));
}

// The sets run from no card, where all 2598960 hands count, to five cards, where just one does.
// The last two cases are the same hand under each pair rule.
INSTANTIATE_TEST_SUITE_P(
    HeldSets, SupersetCountsTest,
    testing::Values(
        CardsCase{"", PairRule::Jacks}, CardsCase{"TD", PairRule::Tens},
        CardsCase{"AH", PairRule::Jacks}, CardsCase{"AH AD", PairRule::Jacks},
        CardsCase{"2C 3C", PairRule::Jacks}, CardsCase{"TH JH QH", PairRule::Tens},
        CardsCase{"7S 7D 7H", PairRule::Jacks}, CardsCase{"5C 6D 7H", PairRule::Jacks},
        CardsCase{"9S 9D 9H 9C", PairRule::Jacks}, CardsCase{"AH KH QH JH", PairRule::Jacks},
        CardsCase{"QH KH AH 2H", PairRule::Jacks}, CardsCase{"AH 2D 3C 4S", PairRule::Tens},
        CardsCase{"TS TD 4C 4S", PairRule::Tens}, CardsCase{"TH JH QH KH AH", PairRule::Jacks},
        CardsCase{"AC 2C 3C 4C 5C", PairRule::Jacks}, CardsCase{"TH TD 2C 7S KH", PairRule::Tens},
        CardsCase{"TH TD 2C 7S KH", PairRule::Jacks}));

// Shares CardsCase with the test above, but here the cards must be a full deal of five.
class EveryHoldTest : public testing::TestWithParam<CardsCase> {};

// Both the class counts of the tables and the ranked payouts, for all 32 holds.
TEST_P(EveryHoldTest, TablesAgreeWithEveryDrawDealtOut) {
  const FiveCards deal = test::Hand(GetParam().cards);
  PayTable table;
  table.pairs = GetParam().rule;
  // Nine different multiples, so that a count put in the wrong class shows in the payout totals.
  table.multiples = {1, 2, 3, 4, 6, 9, 25, 50, 800};
  const HoldTables tables = BuildHoldTables(table);
  const SupersetCounts counts = CountSupersets(GetParam().rule);
  const std::array<ClassTally, 32> expected = test::CountDrawsOfEveryHold(deal, GetParam().rule);

  std::array<int, 5> from{};
  const SubsetKeys keys = KeysOfSubsets(SortByRank(deal, from));
  std::array<ClassTally, 32> from_tables{};
  for (int k = 0; k < kClassCount; ++k) {
    std::array<int64_t, 32> totals;
    // totals[m] first counts the final hands that contain the cards of m, whatever else they hold.
    SupersetTotals(counts.of_class[k], keys, totals);
    // Takes out, in place, the hands that draw a discarded card back. When four cards are held, 48
    // hands contain them over all classes; the one with the fifth dealt card goes, which leaves
    // the 47 possible draws.
    ExcludeDiscards(totals);
    for (unsigned m = 0; m < 32; ++m) {
      // The tables number holds by sorted place and the brute force by place in the deal. Each bit
      // i of m therefore moves to bit from[i]: with from[0] equal to 3, bit 0 becomes bit 3.
      unsigned own = 0;
      for (int i = 0; i < 5; ++i) own |= ((m >> i) & 1u) << from[i];
      from_tables[own][k] = totals[m];
    }
  }
  for (unsigned mask = 0; mask < 32; ++mask)
    EXPECT_EQ(from_tables[mask], expected[mask]) << "hold mask " << mask;

  for (const RankedHold& ranked : RankHolds(tables, deal)) {
    int64_t payout = 0;
    int64_t squared = 0;
    // PayoutOf numbers the classes from 1, the tallies from 0.
    for (int k = 1; k <= kClassCount; ++k) {
      payout += expected[ranked.hold.mask][k - 1] * table.PayoutOf(k);
      // The payout is squared for each final hand and then summed; squaring payout_total would
      // give another number.
      squared += expected[ranked.hold.mask][k - 1] * table.PayoutOf(k) * table.PayoutOf(k);
    }
    EXPECT_EQ(ranked.hold.payout_total, payout) << "hold mask " << ranked.hold.mask;
    EXPECT_EQ(ranked.hold.squared_total, squared) << "hold mask " << ranked.hold.mask;
  }
}

INSTANTIATE_TEST_SUITE_P(SampleDeals, EveryHoldTest,
                         testing::Values(CardsCase{"AH KH QH JH 9S", PairRule::Jacks},
                                         CardsCase{"KH KS 2D 7C 9C", PairRule::Jacks},
                                         CardsCase{"TH 2C TD 7S KH", PairRule::Tens},
                                         CardsCase{"6C 2C 4C 5C 3C", PairRule::Jacks},
                                         CardsCase{"AH 2D 3C 4S 9H", PairRule::Tens},
                                         CardsCase{"QH KH AH 2H 3D", PairRule::Jacks},
                                         CardsCase{"7S 7D 2H 7H 7C", PairRule::Jacks},
                                         CardsCase{"5H 2H 5C 2D 5S", PairRule::Tens},
                                         CardsCase{"8D JC 3S TH 6D", PairRule::Jacks}));

TEST(BestHold, IsTheFirstHoldOfTheRanking) {
  const HoldTables tables = BuildHoldTables(PayTable{});
  // A fixed seed, so a failing hand comes up again on the next run.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> code(1, 52);
  for (int n = 0; n < 3000; ++n) {
    FiveCards hand;
    for (int i = 0; i < 5; ++i) {
      // Draws again until the card differs from those already in the hand. The search covers only
      // the first i cards and returns their end when there is no match.
      do {
        hand[i] = CardOfCode(code(random));
      } while (std::find(hand.begin(), hand.begin() + i, hand[i]) != hand.begin() + i);
    }
    std::array<int, 5> from{};
    const FiveCards by_rank = SortByRank(hand, from);
    const HoldPick pick = BestHold(tables, KeysOfSubsets(by_rank));
    const auto ranked = RankHolds(tables, hand);
    // Compared before the tie check, because equal best holds must still have the same value.
    ASSERT_EQ(pick.scaled_value, ranked[0].hold.ScaledValue()) << CardText(hand[0]) << " ...";
    if (ranked[1].place == 1)
      continue;  // equal best holds: either order of the cards may pick another
    // pick.mask counts places in by_rank and the ranking's mask places in hand, so the masks
    // themselves cannot be compared. The held cards' codes can, once sorted.
    std::vector<int> picked_codes;
    std::vector<int> ranked_codes;
    for (int i = 0; i < 5; ++i) {
      if (pick.mask & (1u << i)) picked_codes.push_back(CardCodeOf(by_rank[i]));
      if (ranked[0].hold.mask & (1u << i)) ranked_codes.push_back(CardCodeOf(hand[i]));
    }
    std::sort(picked_codes.begin(), picked_codes.end());
    std::sort(ranked_codes.begin(), ranked_codes.end());
    EXPECT_EQ(picked_codes, ranked_codes);
  }
}

}  // namespace
}  // namespace dealwise
