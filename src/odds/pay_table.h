// A pay table: the nine payoff multiples of the game's editor (per unit bet, the
// returned bet included) and the lowest paying pair.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "odds/hand_class.h"

namespace dealwise {

inline constexpr int kMaxMultiple = 9999;  // the editor's four digits

struct PayTable {
  // multiples[k - 2] pays class k (2 .. 10), as the game's Multiples[k - 1] does.
  std::array<int, 9> multiples{1, 2, 3, 4, 6, 9, 25, 50, 100};
  PairRule pairs = PairRule::Jacks;

  int64_t PayoutOf(int hand_class) const {
    return hand_class == kNoWin ? 0 : multiples[hand_class - 2];
  }
};

// Reads "A,B,C,D,E,F,G,H,I": nine whole numbers 0..9999 in the editor's order.
bool ParseMultiples(std::string_view text, std::array<int, 9>& multiples, std::string& error);

std::string MultiplesText(const PayTable& table);  // "1,2,3,4,6,9,25,50,100"
std::string PairRuleText(PairRule rule);           // "Jacks or Better" / "Tens or Better"

// The game's display name of a hand class ("SORRY, NO WIN" .. "ROYAL FLUSH").
std::string HandNameOf(int hand_class, PairRule rule);

}  // namespace dealwise
