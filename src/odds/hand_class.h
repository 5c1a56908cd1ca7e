// The analyzer's own hand evaluator. It gives the same classes as the game's
// evaluator (rules/hand_classes.h), but works from rank counts and a rank
// bit mask so that the counting tables can classify whole groups of hands at once.
#pragma once

#include <array>

#include "odds/card.h"
#include "rules/hand_classes.h"

namespace dealwise {

// Which single pairs pay: jacks, queens, kings and aces, or tens and better.
enum class PairRule { Jacks, Tens };

// Number of cards of each rank, indexed by rank - 1 (ace first).
using RankCounts = std::array<int, 13>;

// Bit rank - 1 of a rank mask stands for that rank.
inline constexpr unsigned RankBit(int rank) { return 1u << (rank - 1); }

enum class StraightKind { None, Straight, AceHigh };

// For five distinct ranks: a run of five with the ace low (A-2-3-4-5 up to 9-K),
// exactly 10-J-Q-K-A, or neither. Runs round the ace (Q-K-A-2-3) are nothing.
StraightKind StraightOf(unsigned rank_mask);

bool PairQualifies(int rank, PairRule rule);

// The class of five cards with these rank counts, not all of one suit.
int UnsuitedClass(const RankCounts& counts, PairRule rule);

// The class of five cards of one suit with these five distinct ranks.
int SuitedClass(unsigned rank_mask);

int ClassOfHand(const FiveCards& hand, PairRule rule);

}  // namespace dealwise
