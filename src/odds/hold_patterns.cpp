/*
 * Names the kinds of hold and numbers them for one pair rule. DescribeHold turns a set of ranks
 * into a family and a variant. The HoldPatterns constructor walks the rank multisets of zero to
 * five cards, asks for a name in three suit states and stores the ids in by_key_, so that a later
 * lookup is one array read. A second pass then links the kinds with and without a flush penalty;
 * it needs the finished keys and the final number of patterns, so it has to come after the walk.
 */
#include "odds/hold_patterns.h"

#include <algorithm>
#include <map>

namespace dealwise {

namespace {

constexpr unsigned kRoyalRanks = RankBit(1) | RankBit(10) | RankBit(11) | RankBit(12) | RankBit(13);

// The straights of five ranks that contain every rank of the mask: A-2-3-4-5
// up to 9-T-J-Q-K, and T-J-Q-K-A.
int StraightsOpen(unsigned mask) {
  // Counts the runs that leave no rank of the mask outside. 5-6-7-8 lies in 4 to 8 and in 5 to 9,
  // so it gives 2; A-2-3-4 lies in A to 5 alone and gives 1. Ten to ace needs its own test because
  // the ace is the lowest bit.
  int open = 0;
  for (int low = 1; low <= 9; ++low) {
    const unsigned run = 0x1Fu << (low - 1);
    if ((mask & ~run) == 0) ++open;
  }
  if ((mask & ~kRoyalRanks) == 0) ++open;
  return open;
}

// Ace high first: "AKQ", "QJ", "T".
std::string RanksText(const std::vector<int>& ranks) {
  static constexpr char kLetters[] = "A23456789TJQK";
  std::vector<int> order(ranks);
  // The ace is rank 1 but sorts as 14, so ranks 1, 12, 13 come out as "AKQ".
  std::sort(order.begin(), order.end(),
            [](int a, int b) { return (a == 1 ? 14 : a) > (b == 1 ? 14 : b); });
  std::string text;
  for (int rank : order) text += kLetters[rank - 1];
  return text;
}

// The rank of the pair among the counts (the first rank counted twice).
int PairRank(const RankCounts& counts) {
  for (int rank = 1; rank <= 13; ++rank) {
    if (counts[static_cast<std::size_t>(rank - 1)] == 2) return rank;
  }
  // DescribeHold asks for the rank when its highest count is 2, so this 0 does not reach
  // PairQualifies from there.
  return 0;
}

std::string HighText(int high) {
  return high == 0   ? "no high card"
         : high == 1 ? "1 high card"
                     : std::to_string(high) + " high cards";
}

std::string OpenText(int open) {
  return std::to_string(open) + (open == 1 ? " straight open" : " straights open");
}

std::string HighAndOpen(int high, int open) { return HighText(high) + " and " + OpenText(open); }

// Each rank of a multiset in ascending order, by size: every way to hold
// 0 to 5 cards counted by rank.
template <typename Visit>
void ForEachRankMultiset(std::vector<int>& ranks, int from, Visit& visit) {
  visit(ranks);
  if (ranks.size() == 5) return;
  for (int rank = from; rank <= 13; ++rank) {
    ranks.push_back(rank);
    // Starting again at rank, not at rank + 1, lets a rank repeat: {1, 1} comes right after {1}.
    // The same vector is pushed and popped throughout, so a visitor that wants to keep a set must
    // copy it.
    ForEachRankMultiset(ranks, rank, visit);
    ranks.pop_back();
  }
}

}  // namespace

// Counts the ranks first, then tests the kinds from the most specific to the least, so the order
// of the returns matters. The ranks must ascend, because two pair is recognised by the first and
// last card. When the result is false, the pattern is left untouched.
bool DescribeHold(const std::vector<int>& ranks, bool one_suit, PairRule rule, HoldPattern& pattern,
                  bool flush_penalty) {
  const int n = static_cast<int>(ranks.size());
  RankCounts counts{};
  unsigned mask = 0;
  int high = 0;
  int most = 0;
  for (int rank : ranks) {
    most = std::max(most, ++counts[static_cast<std::size_t>(rank - 1)]);
    mask |= RankBit(rank);
    if (PairQualifies(rank, rule)) ++high;
  }
  const bool distinct = most == 1;
  // Cards of equal rank cannot share a suit, and one card or none has no flush draw to name.
  // Dropping the flag here lets the constructor ask about any set in any state: a pair asked about
  // as "one suit" gets its ordinary name and id.
  one_suit = one_suit && distinct && n >= 2;
  const bool royal = (mask & ~kRoyalRanks) == 0;
  const int open = StraightsOpen(mask);
  auto name = [&pattern](std::string family, std::string variant = "") {
    pattern = {std::move(family), std::move(variant)};
    return true;
  };
  // A draw to a flush of one to three cards is worth less when a card of its
  // suit is thrown away: the kind says so.
  auto suited = [&](std::string family, std::string variant) {
    if (flush_penalty) variant += variant.empty() ? "flush penalty" : ", flush penalty";
    return name(std::move(family), std::move(variant));
  };
  const bool pair_pays = most == 2 && PairQualifies(PairRank(counts), rule);
  const std::string pair = pair_pays ? "paying pair" : "low pair";
  // One card is tested apart because one_suit has just been cleared for it. The sets refused here
  // keep kNoPattern in their third key.
  if (flush_penalty && !(n == 1 || (one_suit && distinct && (n == 2 || n == 3)))) return false;

  switch (n) {
    case 0:
      return name("discard everything");
    case 1:
      return suited(high == 1 ? "1 high card" : "1 low card", RanksText(ranks));
    case 2:
      if (!distinct) return name(pair);
      // The royal test must come before the straight flush: K-Q of one suit also has straights
      // open (9 to K and T to A) and would otherwise get the lesser name.
      if (one_suit && royal) return suited("2 to a royal flush", RanksText(ranks));
      if (one_suit && open > 0) return suited("2 to a straight flush", HighAndOpen(high, open));
      if (one_suit) return suited("2 to a flush", HighText(high));
      if (high == 2) return name("2 high cards, unsuited", RanksText(ranks));
      return name("2 unsuited cards", open > 0 ? HighAndOpen(high, open) : HighText(high));
    case 3:
      if (most == 3) return name("three of a kind");
      if (!distinct) return name(pair + " and a kicker");
      if (one_suit && royal) return suited("3 to a royal flush", RanksText(ranks));
      if (one_suit && open > 0) return suited("3 to a straight flush", HighAndOpen(high, open));
      if (one_suit) return suited("3 to a flush", HighText(high));
      if (high == 3) return name("3 high cards, unsuited", RanksText(ranks));
      if (open > 0) return name("3 to a straight", HighAndOpen(high, open));
      return name("3 unsuited cards", HighText(high));
    case 4:
      if (most == 4) return name("four of a kind");
      if (most == 3) return name("three of a kind and a kicker");
      // In ascending order, four cards are two pair when both ends belong to pairs: 5-5-9-9
      // passes, 5-5-9-K does not.
      if (most == 2 && counts[static_cast<std::size_t>(ranks[0] - 1)] == 2 &&
          counts[static_cast<std::size_t>(ranks[3] - 1)] == 2)
        return name("two pair");
      if (!distinct) return name(pair + " and two kickers");
      if (one_suit && royal) return name("4 to a royal flush", RanksText(ranks));
      // Four distinct ranks fit into at most two straights: 5-6-7-8 into two, 5-6-8-9 into one.
      // Four at an end, such as A-2-3-4, also fit into one and count as inside.
      if (one_suit && open > 0) return name("4 to a straight flush", open == 2 ? "open" : "inside");
      if (one_suit) return name("4 to a flush", HighText(high));
      if (open == 2) return name("4 to an outside straight", HighText(high));
      if (open == 1) return name("4 to an inside straight", HighText(high));
      return name("4 unsuited cards", HighText(high));
    default: {
      // one_suit can still be true here only with five distinct ranks, which is what SuitedClass
      // needs to work from the mask alone.
      const int hand_class = one_suit ? SuitedClass(mask) : UnsuitedClass(counts, rule);
      switch (hand_class) {
        case kRoyalFlush:
          return name("royal flush");
        case kStraightFlush:
          return name("straight flush");
        case kFourOfAKind:
          return name("four of a kind");
        case kFullHouse:
          return name("full house");
        case kFlush:
          return name("flush");
        case kStraight:
          return name("straight");
        // Held as they are, these make only what they already are: on some tables
        // that is worth more than any draw.
        case kThreeOfAKind:
          return name("all five cards", "three of a kind");
        case kTwoPair:
          return name("all five cards", "two pair");
        case kQualifyingPair:
          return name("all five cards", "paying pair");
        default:
          return name("all five cards", "no win");
      }
    }
  }
}

HoldPatterns::HoldPatterns(PairRule rule) : by_key_(3 * kRankMultisets, kNoPattern) {
  std::map<std::pair<std::string, std::string>, int> ids;
  std::vector<int> ranks;
  auto visit = [&](const std::vector<int>& held) {
    const std::size_t index = static_cast<std::size_t>(RankMultisetIndex(held));
    // Not in one suit; in one suit; in one suit with a card of that suit thrown away.
    for (int state = 0; state <= 2; ++state) {
      HoldPattern pattern;
      if (!DescribeHold(held, state >= 1, rule, pattern, state == 2)) continue;
      // A name seen before returns its old id, so sets that differ only in detail share one
      // pattern. A new name gets the current size as its id, which is the index the push_back
      // below gives it.
      const auto [it, added] =
          ids.try_emplace({pattern.family, pattern.variant}, static_cast<int>(patterns_.size()));
      if (added) patterns_.push_back(pattern);
      // Three keys per multiset: index 10 fills keys 30, 31 and 32. Ids are kept in 16 bits, so
      // there must be fewer than 32768 patterns.
      by_key_[index * 3 + static_cast<std::size_t>(state)] = static_cast<int16_t>(it->second);
    }
  };
  ForEachRankMultiset(ranks, 1, visit);
  twin_.assign(patterns_.size(), kNoPattern);
  penalty_.assign(patterns_.size(), false);
  for (std::size_t key = 0; key < by_key_.size(); key += 3) {
    const int plain = by_key_[key + 1], penalized = by_key_[key + 2];
    // Links two kinds when both exist and differ. Many multisets lead to the same two kinds, but
    // the penalized name is the plain one with a suffix, so they all write the same link.
    if (plain == kNoPattern || penalized == kNoPattern || plain == penalized) continue;
    twin_[static_cast<std::size_t>(plain)] = penalized;
    twin_[static_cast<std::size_t>(penalized)] = plain;
    penalty_[static_cast<std::size_t>(penalized)] = true;
  }
}

}  // namespace dealwise
