// Cards written as a rank letter and a suit number, "A3" .. "K6", so that the
// hands of the rule tests read like hands; the suit may be a letter too
// (H D C S for 3 4 5 6), as the hands shared with the odds tests have it.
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
  static constexpr std::string_view kSuitLetters = "HDCS";
  const auto rank = kRanks.find(text.empty() ? '?' : text[0]);
  int suit = -1;  // 0..3 for suits 3..6
  if (text.size() == 2 && text[1] >= '3' && text[1] <= '6') suit = text[1] - '3';
  if (text.size() == 2 && kSuitLetters.find(text[1]) != std::string_view::npos) {
    suit = static_cast<int>(kSuitLetters.find(text[1]));
  }
  if (rank == std::string_view::npos || suit < 0) {
    throw std::invalid_argument("bad card " + std::string(text));
  }
  return static_cast<CardCode>(suit * 13 + static_cast<int>(rank) + 1);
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
