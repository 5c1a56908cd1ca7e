/*
 * Turns cards into codes and texts and back, and reads a typed hand. ParseHand cuts the text at
 * blanks and commas and gives each piece to ParseCard, so a malformed card is reported in
 * ParseCard's words. Both stop at the first fault with the reason in error.
 */
#include "odds/card.h"

#include <cctype>

namespace dealwise {

namespace {

// A letter's position is the rank less 1, or the suit number, for printing and parsing alike.
constexpr std::string_view kRankLetters = "A23456789TJQK";
constexpr std::string_view kSuitLetters = "HDCS";

}  // namespace

int CardCodeOf(Card card) { return card.suit * 13 + card.rank; }

// Subtracting 1 first keeps a king in its own suit: code 26 gives 25 % 13 + 1 = 13 and 25 / 13 =
// 1, the king of diamonds.
Card CardOfCode(int code) { return Card{(code - 1) % 13 + 1, (code - 1) / 13}; }

std::string CardText(Card card) { return {kRankLetters[card.rank - 1], kSuitLetters[card.suit]}; }

bool ParseCard(std::string_view text, Card& card, std::string& error) {
  std::string quoted = "'";
  quoted.append(text);
  quoted += '\'';
  if (text.size() != 2) {
    error =
        quoted + " is not a card: write a rank (A 2-9 T J Q K) and a suit (H D C S), like AH or 9s";
    return false;
  }
  const char rank_letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  const char suit_letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])));
  const auto rank = kRankLetters.find(rank_letter);
  const auto suit = kSuitLetters.find(suit_letter);
  if (rank == std::string_view::npos) {
    error = quoted + " has no valid rank: the ranks are A 2 3 4 5 6 7 8 9 T J Q K";
    return false;
  }
  if (suit == std::string_view::npos) {
    error = quoted + " has no valid suit: the suits are H D C S";
    return false;
  }
  card = Card{static_cast<int>(rank) + 1, static_cast<int>(suit)};
  return true;
}

bool ParseHand(std::string_view text, FiveCards& hand, std::string& error) {
  int count = 0;
  std::size_t pos = 0;
  const auto is_separator = [](char c) {
    return c == ',' || std::isspace(static_cast<unsigned char>(c));
  };
  while (true) {
    while (pos < text.size() && is_separator(text[pos])) ++pos;
    if (pos == text.size()) break;
    std::size_t end = pos;
    while (end < text.size() && !is_separator(text[end])) ++end;
    Card card;
    if (!ParseCard(text.substr(pos, end - pos), card, error)) return false;
    // Tested before the store below, so a sixth card never writes past the array.
    if (count == 5) {
      error = "a hand has five cards, not more";
      return false;
    }
    for (int i = 0; i < count; ++i) {
      if (hand[i] == card) {
        error = CardText(card) + " is given twice";
        return false;
      }
    }
    // On a later failure the cards stored so far stay in hand.
    hand[count++] = card;
    pos = end;
  }
  if (count != 5) {
    error = "a hand has five cards, but " + std::to_string(count) +
            (count == 1 ? " was" : " were") + " given";
    return false;
  }
  return true;
}

}  // namespace dealwise
