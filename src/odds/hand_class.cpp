/*
 * Puts a five-card hand in its payout class from rank counts and a rank bit mask, never from the
 * order of the cards. ClassOfHand tallies the hand once and passes the tally to SuitedClass or
 * UnsuitedClass, and both leave the straight test to StraightOf.
 */
#include "odds/hand_class.h"

#include <bit>

namespace dealwise {

namespace {

constexpr unsigned kLowRun = 0x1Fu;  // ace, 2, 3, 4, 5
constexpr unsigned kAceHighRun = RankBit(1) | RankBit(10) | RankBit(11) | RankBit(12) | RankBit(13);

}  // namespace

StraightKind StraightOf(unsigned rank_mask) {
  if (rank_mask == kAceHighRun) return StraightKind::AceHigh;
  // A run of five bits, lowest first: ace-low up to nine-high ... king-high.
  const unsigned low = rank_mask & (0u - rank_mask);
  // Multiplying by the lowest set bit shifts the run up to it: 5-6-7-8-9 has mask 0x1F0 and low
  // 0x10, and 0x1F * 0x10 gives the mask back.
  return rank_mask == kLowRun * low ? StraightKind::Straight : StraightKind::None;
}

bool PairQualifies(int rank, PairRule rule) {
  return rank == 1 || rank >= 11 || (rule == PairRule::Tens && rank == 10);
}

int UnsuitedClass(const RankCounts& counts, PairRule rule) {
  int pairs = 0;
  int pair_rank = 0;
  int most = 0;
  unsigned mask = 0;
  for (int rank = 1; rank <= 13; ++rank) {
    const int n = counts[rank - 1];
    if (n == 0) continue;
    mask |= RankBit(rank);
    if (n > most) most = n;
    if (n == 2) {
      ++pairs;
      pair_rank = rank;
    }
  }
  // No rank repeats, so the mask has five bits, as StraightOf requires.
  if (most == 1) return StraightOf(mask) == StraightKind::None ? kNoWin : kStraight;
  if (most == 4) return kFourOfAKind;
  if (most == 3) return pairs == 1 ? kFullHouse : kThreeOfAKind;
  if (pairs == 2) return kTwoPair;
  // One pair is left at this point, so pair_rank is its rank.
  return PairQualifies(pair_rank, rule) ? kQualifyingPair : kNoWin;
}

int SuitedClass(unsigned rank_mask) {
  switch (StraightOf(rank_mask)) {
    case StraightKind::AceHigh:
      return kRoyalFlush;
    case StraightKind::Straight:
      return kStraightFlush;
    case StraightKind::None:
      break;
  }
  return kFlush;
}

int ClassOfHand(const FiveCards& hand, PairRule rule) {
  RankCounts counts{};
  unsigned mask = 0;
  bool one_suit = true;
  for (const Card& card : hand) {
    ++counts[card.rank - 1];
    mask |= RankBit(card.rank);
    one_suit = one_suit && card.suit == hand[0].suit;
  }
  // Five cards of one suit always have five distinct ranks.
  if (one_suit) return SuitedClass(mask);
  return UnsuitedClass(counts, rule);
}

}  // namespace dealwise
