// The kinds of hold that a strategy chart names: "4 to a royal flush", "low
// pair", "2 high cards, unsuited (KQ)" and so on. The kind of a held set
// depends only on its ranks counted with repetition, on whether it lies in one
// suit, and on the pair rule, so it is looked up by the keys of the counting
// tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "odds/hand_class.h"
#include "odds/subset_keys.h"

namespace dealwise {

// A family of holds ("3 to a royal flush") and, where the family is split
// finer, the variant ("KQJ"); a chart line names one or more variants.
struct HoldPattern {
  std::string family;
  std::string variant;
};

inline constexpr int kNoPattern = -1;

class HoldPatterns {
 public:
  explicit HoldPatterns(PairRule rule);

  // The pattern of subset `subset` of a deal, without a flush penalty.
  int PatternOf(const SubsetKeys& keys, unsigned subset) const {
    return PatternOf(keys.multiset[subset], keys.flush_suits[subset] == 1);
  }
  // The same by the subset's RankMultisetIndex, and whether it lies in one suit.
  int PatternOf(int multiset, bool one_suit) const {
    return by_key_[static_cast<std::size_t>(multiset) * 3 + (one_suit ? 1 : 0)];
  }
  // The same for a set in one suit when another dealt card of that suit is
  // thrown away (a flush penalty); kNoPattern where the kinds do not tell it apart.
  int PenaltyPatternOf(int multiset) const {
    return by_key_[static_cast<std::size_t>(multiset) * 3 + 2];
  }

  int Count() const { return static_cast<int>(patterns_.size()); }
  std::size_t Kinds() const { return patterns_.size(); }  // the same, as an index bound
  const HoldPattern& Pattern(std::size_t id) const { return patterns_[id]; }
  // The same cards with a flush penalty, or without one; kNoPattern for a kind without a twin.
  int TwinOf(std::size_t id) const { return twin_[id]; }
  bool HasPenalty(std::size_t id) const { return penalty_[id]; }

 private:
  std::vector<int16_t> by_key_;  // rank multiset index * 3 + (not / in one suit / with a penalty)
  std::vector<HoldPattern> patterns_;
  std::vector<int> twin_;
  std::vector<bool> penalty_;
};

// The pattern of cards with these ranks (1..13, ascending), all of one suit
// or not, and for one card or two or three of one suit whether another card
// of that suit is thrown away; false where that makes no kind of its own.
bool DescribeHold(const std::vector<int>& ascending_ranks, bool one_suit, PairRule rule,
                  HoldPattern& pattern, bool flush_penalty = false);

}  // namespace dealwise
