// The ten classes of a five-card hand, from no win to the royal flush, as
// both the game's evaluator and the odds analyzer's give them. The numbers
// are the game's own: they index the pay table (class k pays multiple k - 1)
// and 0 in HandClass means no hand has been evaluated yet.
#pragma once

namespace dealwise {

inline constexpr int kNoWin = 1;
inline constexpr int kQualifyingPair = 2;  // jacks or better, or tens or better
inline constexpr int kTwoPair = 3;
inline constexpr int kThreeOfAKind = 4;
inline constexpr int kStraight = 5;
inline constexpr int kFlush = 6;
inline constexpr int kFullHouse = 7;
inline constexpr int kFourOfAKind = 8;
inline constexpr int kStraightFlush = 9;
inline constexpr int kRoyalFlush = 10;
inline constexpr int kClassCount = 10;

}  // namespace dealwise
