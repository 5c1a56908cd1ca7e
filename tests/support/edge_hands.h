// Five-card hands at the edges of the hand classes, with the class each is
// under Jacks or Better and under Tens or Better: the game's evaluator and
// the odds analyzer are both checked against this one set.
#pragma once

#include <cstdint>
#include <ostream>

namespace dealwise::test {

struct EdgeHand {
  const char* cards;  // rank A 2..9 T J Q K and suit H D C S: "TH JH QH KH AH"
  int16_t with_jacks;
  int16_t with_tens;
  friend void PrintTo(const EdgeHand& h, std::ostream* out) { *out << h.cards; }
};

inline constexpr EdgeHand kEdgeHands[] = {
    // Straights and flushes: ace high, ace low, and no wrap round the ace.
    {"TH JH QH KH AH", 10, 10},
    {"TH JD QH KH AH", 5, 5},
    {"AC 2C 3C 4C 5C", 9, 9},
    {"AC 2C 3S 4C 5C", 5, 5},
    {"AC 2C 3D 4C 5C", 5, 5},
    {"9H TH JH QH KH", 9, 9},
    {"9S TS JS QS KS", 9, 9},
    {"5H 6D 7C 8S 9H", 5, 5},
    {"QH KD AC 2S 3H", 1, 1},
    {"JH QD KC AS 2H", 1, 1},
    {"QD KD AD 2D 3D", 6, 6},
    {"2H 5H 8H JH KH", 6, 6},
    {"AS 2S 3S 4S KS", 6, 6},
    // Two aces defeat the ace-high straight; the pair of aces pays.
    {"AH AD TC JS QH", 2, 2},
    {"TH JD QC KS KH", 2, 2},
    // Single pairs: tens pay only with Tens, nines never.
    {"TH TD 2C 7S KH", 1, 2},
    {"JH JD 2C 7S KH", 2, 2},
    {"QH QD 2C 7S KH", 2, 2},
    {"KH KD 2C 7S 9H", 2, 2},
    {"AH AD 2C 7S KH", 2, 2},
    {"9H 9D 2C 7S KH", 1, 1},
    {"2H 2D 5C 7S KH", 1, 1},
    // Two pair pays whatever its ranks, in every place of the odd card.
    {"2H 2D 3C 3S KH", 3, 3},
    {"2H 2D 7C KS KH", 3, 3},
    {"2H 7D 7C KS KH", 3, 3},
    {"AH AD TC TS 2H", 3, 3},
    // Threes, full houses and fours, the run of equals at either end.
    {"2H 2D 2C KS 5H", 4, 4},
    {"2H 2D 2C 5S KH", 4, 4},
    {"KH KD KC 2S 5H", 4, 4},
    {"3H 7D 7C 7S KH", 4, 4},
    {"2H 2D 2C 5S 5H", 7, 7},
    {"2H 2D 5C 5S 5H", 7, 7},
    {"AH AD AC AS 2H", 8, 8},
    {"KH KD KC KS AH", 8, 8},
    {"5H 5D 5C 5S KH", 8, 8},
};

}  // namespace dealwise::test
