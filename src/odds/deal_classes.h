// The deals up to the symmetry of the suits.
//
// Renaming the suits changes no hold's value, so the 2,598,960 deals fall into
// 134,459 classes. A deal is four rank masks, one per suit; renaming the suits
// permutes them, so each class has exactly one member whose masks are in descending
// order, and it stands for 24 / (product of g! over each group of g equal masks) deals.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "odds/card.h"

namespace dealwise {

// The rank masks of 0 to 5 ranks, by their number of ranks, each list ascending.
const std::array<std::vector<uint16_t>, 6>& RankMasksBySize();

// The class member with these masks: its cards in ascending rank order, and the
// number of deals it stands for.
FiveCards CardsOfSuitMasks(const std::array<unsigned, 4>& suit_masks);
int DealsInClass(const std::array<unsigned, 4>& descending_masks);

// Calls visit(cards in ascending rank order, deals in the class) once per class
// whose first suit has the cards `first_mask`.
template <typename Visit>
void ForEachDealClassWithFirst(unsigned first_mask, Visit&& visit) {
  const auto& masks = RankMasksBySize();
  std::array<unsigned, 4> suit_masks{first_mask, 0, 0, 0};
  auto fill = [&](auto& self, int suit, unsigned bound, int left) -> void {
    const int smallest = suit == 3 ? left : 0;
    for (int size = smallest; size <= left; ++size) {
      for (const uint16_t mask : masks[size]) {
        if (mask > bound) break;
        suit_masks[suit] = mask;
        if (suit == 3) {
          visit(CardsOfSuitMasks(suit_masks), DealsInClass(suit_masks));
        } else {
          self(self, suit + 1, mask, left - size);
        }
      }
    }
  };
  fill(fill, 1, first_mask, 5 - std::popcount(first_mask));
}

// The masks the first suit takes, in the order ForEachDealClass visits them.
const std::vector<uint16_t>& FirstSuitMasks();

// Calls visit(cards in ascending rank order, deals in the class) once per class.
template <typename Visit>
void ForEachDealClass(Visit&& visit) {
  for (const uint16_t first : FirstSuitMasks()) ForEachDealClassWithFirst(first, visit);
}

}  // namespace dealwise
