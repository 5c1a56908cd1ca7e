/*
 * Collects five cards from DealOrder, decodes them into the shared suit and rank arrays, sorts the
 * ranks and sets HandClass. Straights and flushes are tested first, and equal ranks are looked at
 * when neither was found. The rank tests compare neighbours or the ends of a group, so they rely
 * on SortRanks having run.
 */
#include "rules/hand_evaluator.h"

#include "rules/card_codes.h"
#include "rules/game_state.h"
#include "rules/hand_classes.h"

namespace dealwise {

OneBasedArray<int16_t, 5> HandSuits{};
OneBasedArray<int16_t, 5> HandRanks{};
OneBasedArray<int16_t, 5> AceHighRanks{};

namespace {

bool IsRun(const OneBasedArray<int16_t, 5>& ranks) {
  for (int k = 2; k <= 5; ++k) {
    if (ranks[k] != ranks[k - 1] + 1) return false;
  }
  return true;
}

bool IsQualifyingPairRank(int16_t rank) {
  if (rank == 1 || rank == 11 || rank == 12 || rank == 13) return true;
  return rank == 10 && LowPairName == "Tens";
}

// The first five non-zero codes of the deal, in entry order; false when the
// deal holds fewer than five cards.
bool TakeHand(OneBasedArray<CardCode, 5>& hand) {
  const OneBasedArray<CardCode, 11> cards = DealOrder;
  int kept = 0;
  for (int i = 1; i <= 11 && kept < 5; ++i) {
    // Zeros are passed over, so after a draw the held cards come first and the reserve cards fill
    // the rest.
    if (cards[i] != 0) hand[++kept] = cards[i];
  }
  return kept == 5;
}

// Pairs, threes and fours, read off the sorted ranks alone.
int16_t ClassOfEqualRanks() {
  const auto& r = HandRanks;
  const bool pair = r[1] == r[2] || r[2] == r[3] || r[3] == r[4] || r[4] == r[5];
  if (!pair) return kNoWin;
  // In sorted ranks, equal ends mean that everything between them is equal too.
  const bool three = r[1] == r[3] || r[2] == r[4] || r[3] == r[5];
  if (three) {
    if (r[1] == r[4] || r[2] == r[5]) return kFourOfAKind;
    // A three is already certain here, so equal pairs at both ends, as in 3 3 3 9 9, make a full
    // house.
    if (r[1] == r[2] && r[4] == r[5]) return kFullHouse;
    return kThreeOfAKind;
  }
  // The three cases leave the odd card last, in the middle or first.
  if ((r[1] == r[2] && (r[3] == r[4] || r[4] == r[5])) || (r[2] == r[3] && r[4] == r[5])) {
    return kTwoPair;
  }
  int16_t result = kNoWin;
  for (int k = 1; k <= 4; ++k) {
    if (r[k] == r[k + 1] && IsQualifyingPairRank(r[k])) result = kQualifyingPair;
  }
  return result;
}

}  // namespace

void SortRanks() {
  OneBasedArray<int16_t, 5> work = HandRanks;
  bool exchanged;
  do {
    exchanged = false;
    for (int k = 1; k <= 4; ++k) {
      if (work[k] > work[k + 1]) {
        const int16_t held = work[k];
        work[k] = work[k + 1];
        work[k + 1] = held;
        exchanged = true;
      }
    }
  } while (exchanged);
  HandRanks = work;
}

void EvaluateHand() {
  OneBasedArray<CardCode, 5> hand{};
  if (!TakeHand(hand)) {
    HandClass = kNoWin;
    return;
  }
  for (int j = 1; j <= 5; ++j) DecodeCard(hand[j], HandSuits[j], HandRanks[j]);
  // Sorting separates ranks from their suits, which is harmless because the flush test only asks
  // whether all suits agree.
  SortRanks();
  AceHighRanks = HandRanks;

  HandClass = kNoWin;

  // Only one ace is lifted to 14, so two aces never make an ace-high straight.
  bool ace_high_straight = false;
  if (HandRanks[1] == 1) {
    // Ranks 1 10 11 12 13 become 10 11 12 13 14, which IsRun accepts; 1 2 3 4 5 becomes 2 3 4 5 14
    // and counts as a straight through HandRanks instead.
    for (int k = 1; k <= 4; ++k) AceHighRanks[k] = HandRanks[k + 1];
    AceHighRanks[5] = 14;
    ace_high_straight = IsRun(AceHighRanks);
  }
  if (!ace_high_straight && IsRun(HandRanks)) HandClass = kStraight;

  const bool flush = HandSuits[1] == HandSuits[2] && HandSuits[2] == HandSuits[3] &&
                     HandSuits[3] == HandSuits[4] && HandSuits[4] == HandSuits[5];
  if (flush) {
    if (ace_high_straight) {
      HandClass = kRoyalFlush;
    } else if (HandClass == kStraight) {
      HandClass = kStraightFlush;
    } else {
      HandClass = kFlush;
    }
  } else if (ace_high_straight) {
    HandClass = kStraight;
  }

  if (HandClass == kNoWin) HandClass = ClassOfEqualRanks();
}

}  // namespace dealwise
