#include "odds/hold_patterns.h"

#include <algorithm>
#include <map>

namespace dealwise {

namespace {

constexpr unsigned kRoyalRanks = RankBit(1) | RankBit(10) | RankBit(11) | RankBit(12) | RankBit(13);

// The straights of five ranks that contain every rank of the mask: A-2-3-4-5
// up to 9-T-J-Q-K, and T-J-Q-K-A.
int StraightsOpen(unsigned mask) {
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
  std::sort(order.begin(), order.end(),
            [](int a, int b) { return (a == 1 ? 14 : a) > (b == 1 ? 14 : b); });
  std::string text;
  for (int rank : order) text += kLetters[rank - 1];
  return text;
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
    ForEachRankMultiset(ranks, rank, visit);
    ranks.pop_back();
  }
}

}  // namespace

bool DescribeHold(const std::vector<int>& ranks, bool one_suit, PairRule rule,
                  HoldPattern& pattern) {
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
  one_suit = one_suit && distinct && n >= 2;
  const bool royal = (mask & ~kRoyalRanks) == 0;
  const int open = StraightsOpen(mask);
  auto name = [&pattern](std::string family, std::string variant = "") {
    pattern = {std::move(family), std::move(variant)};
    return true;
  };

  switch (n) {
    case 0:
      return name("discard everything");
    case 1:
      return high == 1 && name("1 high card", RanksText(ranks));
    case 2:
      if (!distinct) return name(PairQualifies(ranks[0], rule) ? "paying pair" : "low pair");
      if (one_suit && royal) return name("2 to a royal flush", RanksText(ranks));
      if (one_suit && open > 0) return name("2 to a straight flush", HighAndOpen(high, open));
      return !one_suit && high == 2 && name("2 high cards, unsuited", RanksText(ranks));
    case 3:
      if (most == 3) return name("three of a kind");
      if (!distinct) return false;
      if (one_suit && royal) return name("3 to a royal flush", RanksText(ranks));
      if (one_suit && open > 0) return name("3 to a straight flush", HighAndOpen(high, open));
      if (one_suit) return name("3 to a flush", HighText(high));
      if (high == 3) return name("3 high cards, unsuited", RanksText(ranks));
      return open > 0 && name("3 to a straight", HighAndOpen(high, open));
    case 4:
      if (most == 4) return name("four of a kind");
      if (most == 2 && counts[static_cast<std::size_t>(ranks[0] - 1)] == 2 &&
          counts[static_cast<std::size_t>(ranks[3] - 1)] == 2)
        return name("two pair");
      if (!distinct) return false;
      if (one_suit && royal) return name("4 to a royal flush");
      if (one_suit && open > 0) return name("4 to a straight flush", open == 2 ? "open" : "inside");
      if (one_suit) return name("4 to a flush", HighText(high));
      if (open == 2) return name("4 to an outside straight", HighText(high));
      return open == 1 && name("4 to an inside straight", HighText(high));
    default: {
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
        default:
          return false;
      }
    }
  }
}

HoldPatterns::HoldPatterns(PairRule rule) : by_key_(2 * kRankMultisets, kNoPattern) {
  std::map<std::pair<std::string, std::string>, int> ids;
  std::vector<int> ranks;
  auto visit = [&](const std::vector<int>& held) {
    const std::size_t index = static_cast<std::size_t>(RankMultisetIndex(held));
    for (int one_suit = 0; one_suit <= 1; ++one_suit) {
      HoldPattern pattern;
      if (!DescribeHold(held, one_suit == 1, rule, pattern)) continue;
      const auto [it, added] =
          ids.try_emplace({pattern.family, pattern.variant}, static_cast<int>(patterns_.size()));
      if (added) patterns_.push_back(pattern);
      by_key_[index * 2 + static_cast<std::size_t>(one_suit)] = static_cast<int16_t>(it->second);
    }
  };
  ForEachRankMultiset(ranks, 1, visit);
}

}  // namespace dealwise
