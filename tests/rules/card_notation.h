// Cards written as a rank letter and a suit number, "A3" .. "K6", so that the
// hands of the rule tests read like hands.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game_state.h"

namespace dealwise::test {

inline CardCode Card(std::string_view text) {
  static constexpr std::string_view kRanks = "A23456789TJQK";
  const auto rank = kRanks.find(text.empty() ? '?' : text[0]);
  if (text.size() != 2 || rank == std::string_view::npos || text[1] < '3' || text[1] > '6') {
    throw std::invalid_argument("bad card " + std::string(text));
  }
  return static_cast<CardCode>((text[1] - '3') * 13 + static_cast<int>(rank) + 1);
}

inline std::vector<CardCode> Cards(const std::string& text) {
  std::istringstream words(text);
  std::vector<CardCode> cards;
  for (std::string word; words >> word;) cards.push_back(Card(word));
  return cards;
}

// DealOrder holding the given codes from entry 1 on, the rest 0.
inline void SetDealOrder(const std::vector<CardCode>& codes) {
  for (std::size_t i = 1; i <= DealOrder.size(); ++i) {
    DealOrder[i] = i <= codes.size() ? codes[i - 1] : CardCode{0};
  }
}

}  // namespace dealwise::test
