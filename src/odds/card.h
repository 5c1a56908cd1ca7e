// A playing card as the analyzer sees it, and the card texts of the command line
// ("AH", "tc", "9s"): ranks A 2..9 T J Q K, suits H D C S in any case.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dealwise {

// rank 1 (ace) .. 13 (king); suit 0..3 = hearts, diamonds, clubs, spades, which are the
// game's suit numbers 3..6 in that order.
struct Card {
  int rank = 1;
  int suit = 0;
  friend bool operator==(const Card&, const Card&) = default;
};

using FiveCards = std::array<Card, 5>;

// The game's card code 1..52 (runs of thirteen per suit, ace first).
int CardCodeOf(Card card);
Card CardOfCode(int code);

std::string CardText(Card card);

// Reads one card; on failure returns false and says why in `error`.
bool ParseCard(std::string_view text, Card& card, std::string& error);

// Reads five distinct cards separated by blanks (or commas).
bool ParseHand(std::string_view text, FiveCards& hand, std::string& error);

}  // namespace dealwise
