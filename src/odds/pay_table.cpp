/*
 * Turns the text of a payoff list into nine checked numbers, and turns pay-table values and hand
 * classes back into text. Parsing stops at the first bad item and explains it in the error string;
 * the other functions depend on their arguments alone.
 */
#include "odds/pay_table.h"

namespace dealwise {

bool ParseMultiples(std::string_view text, std::array<int, 9>& multiples, std::string& error) {
  const std::string need =
      "--multiples needs nine whole numbers from 0 to 9999 separated by commas";
  std::array<int, 9> values{};
  std::size_t count = 0;
  std::size_t pos = 0;
  while (true) {
    const std::size_t comma = text.find(',', pos);
    // An empty text or a trailing comma yields an empty item here, which the digit check rejects.
    const std::string_view item =
        text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
    // Tested before storing, so a tenth item cannot be written past the array.
    if (count == values.size()) {
      error = need + ", but more were given";
      return false;
    }
    bool digits = !item.empty();
    for (char c : item) digits = digits && c >= '0' && c <= '9';
    if (!digits) {
      error = need + ": '" + std::string(item) + "' is not a whole number";
      return false;
    }
    // Only up to four significant digits are converted, so a long number cannot overflow.
    const std::size_t first = item.find_first_not_of('0');
    const std::string_view significant = first == std::string_view::npos ? "0" : item.substr(first);
    // Starts out of range, so five or more significant digits are refused unconverted: "12345"
    // stays 10000, while "00012" becomes 12.
    int value = kMaxMultiple + 1;
    if (significant.size() <= 4) value = std::stoi(std::string(significant));
    if (value > kMaxMultiple) {
      error = need + ": " + std::string(item) + " is more than 9999";
      return false;
    }
    values[count++] = value;
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  if (count != values.size()) {
    error = need + ", but " + std::to_string(count) + (count == 1 ? " was" : " were") + " given";
    return false;
  }
  // The caller's array changes only on full success.
  multiples = values;
  return true;
}

std::string MultiplesText(const PayTable& table) {
  std::string text;
  for (int m : table.multiples) {
    if (!text.empty()) text += ',';
    text += std::to_string(m);
  }
  return text;
}

std::string PairRuleText(PairRule rule) {
  return rule == PairRule::Tens ? "Tens or Better" : "Jacks or Better";
}

std::string HandNameOf(int hand_class, PairRule rule) {
  static constexpr std::array<const char*, kClassCount> kNames = {
      "SORRY, NO WIN", "",           "TWO PAIR",       "THREE OF A KIND", "STRAIGHT",
      "FLUSH",         "FULL HOUSE", "FOUR OF A KIND", "STRAIGHT FLUSH",  "ROYAL FLUSH"};
  if (hand_class == kQualifyingPair)
    return rule == PairRule::Tens ? "TENS OR BETTER" : "JACKS OR BETTER";
  // Classes count from 1, so class 10 reads entry 9, "ROYAL FLUSH"; the caller must pass a valid
  // class.
  return kNames[hand_class - 1];
}

}  // namespace dealwise
