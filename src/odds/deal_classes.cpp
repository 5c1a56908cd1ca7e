/*
 * Supplies what the class walk in the header is built from: lists of rank masks, made once on
 * first use, and the cards and deal count of a class.
 */
#include "odds/deal_classes.h"

#include <bit>

#include "odds/hand_class.h"

namespace dealwise {

const std::array<std::vector<uint16_t>, 6>& RankMasksBySize() {
  static const std::array<std::vector<uint16_t>, 6> lists = [] {
    std::array<std::vector<uint16_t>, 6> by_size;
    // Counting upwards leaves each list ascending, which the early break in
    // ForEachDealClassWithFirst relies on.
    for (unsigned mask = 0; mask < (1u << 13); ++mask) {
      const int size = std::popcount(mask);
      if (size <= 5) by_size[size].push_back(static_cast<uint16_t>(mask));
    }
    return by_size;
  }();
  return lists;
}

const std::vector<uint16_t>& FirstSuitMasks() {
  // Five cards in four suits: the first suit, which holds the highest mask, has one to five.
  static const std::vector<uint16_t> masks = [] {
    std::vector<uint16_t> all;
    for (int size = 1; size <= 5; ++size)
      all.insert(all.end(), RankMasksBySize()[static_cast<std::size_t>(size)].begin(),
                 RankMasksBySize()[static_cast<std::size_t>(size)].end());
    return all;
  }();
  return masks;
}

FiveCards CardsOfSuitMasks(const std::array<unsigned, 4>& suit_masks) {
  FiveCards cards;
  int n = 0;
  // Takes the lowest rank left each time, bit 0 being the ace. With fewer than five cards in the
  // masks, the rest stay default cards.
  for (unsigned ranks = suit_masks[0] | suit_masks[1] | suit_masks[2] | suit_masks[3];
       ranks != 0 && n < 5; ranks &= ranks - 1) {
    const int rank = std::countr_zero(ranks) + 1;
    for (int suit = 0; suit < 4; ++suit) {
      if ((suit_masks[suit] & RankBit(rank)) && n < 5) cards[n++] = Card{rank, suit};
    }
  }
  return cards;
}

int DealsInClass(const std::array<unsigned, 4>& descending_masks) {
  int deals = 24;
  int run = 1;
  for (int suit = 1; suit < 4; ++suit) {
    // Descending order puts equal masks side by side, so dividing by 2, then 3, divides by g!.
    // Three equal masks and a different one give 24 / 2 / 3 / 1 = 4.
    run = descending_masks[suit] == descending_masks[suit - 1] ? run + 1 : 1;
    deals /= run;
  }
  return deals;
}

}  // namespace dealwise
