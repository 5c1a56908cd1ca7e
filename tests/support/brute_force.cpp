/*
 * Counts final poker hands by building the deck that is left and dealing out each possible draw.
 * Held cards fill the first slots of the hand, a recursive walk fills the others, and each
 * finished hand adds one to the tally of its class. The count over all holds repeats this for the
 * 32 ways to split a deal into held and thrown cards.
 */
#include "support/brute_force.h"

#include <gtest/gtest.h>

#include <string>

namespace dealwise::test {

ClassTally CountFinalHands(const std::vector<Card>& held, const std::vector<Card>& avoided,
                           PairRule rule) {
  std::vector<Card> deck;
  for (int code = 1; code <= 52; ++code) {
    const Card card = CardOfCode(code);
    bool taken = false;
    for (const Card& c : held) taken = taken || c == card;
    for (const Card& c : avoided) taken = taken || c == card;
    if (!taken) deck.push_back(card);
  }
  FiveCards hand;
  for (std::size_t i = 0; i < held.size(); ++i) hand[i] = held[i];
  const int first_drawn = static_cast<int>(held.size());
  const int deck_size = static_cast<int>(deck.size());
  ClassTally tally{};
  // Walks the draws as increasing positions in the deck.
  std::array<int, 5> at{};
  // Starting each slot past the previous position counts a set of cards once: two draws from 47
  // cards give 1081 hands, not 2162. With five cards held it tallies that hand at once.
  auto draw = [&](auto& self, int slot, int from) -> void {
    if (slot == 5) {
      ++tally[ClassOfHand(hand, rule) - 1];
      return;
    }
    for (at[slot] = from; at[slot] < deck_size; ++at[slot]) {
      hand[slot] = deck[at[slot]];
      self(self, slot + 1, at[slot] + 1);
    }
  };
  draw(draw, first_drawn, 0);
  return tally;
}

std::array<ClassTally, 32> CountDrawsOfEveryHold(const FiveCards& deal, PairRule rule) {
  std::array<ClassTally, 32> tallies;
  for (unsigned mask = 0; mask < 32; ++mask) {
    std::vector<Card> held;
    std::vector<Card> thrown;
    for (int i = 0; i < 5; ++i) ((mask & (1u << i)) ? held : thrown).push_back(deal[i]);
    tallies[mask] = CountFinalHands(held, thrown, rule);
  }
  return tallies;
}

FiveCards Hand(const char* text) {
  FiveCards hand{};
  std::string error;
  EXPECT_TRUE(ParseHand(text, hand, error)) << text << ": " << error;
  return hand;
}

}  // namespace dealwise::test
