#include "rules/hand_names.h"

#include <array>

#include "rules/game_state.h"
#include "rules/hand_classes.h"

namespace dealwise {

namespace {

// Two pair to the royal flush; no win and the pair class are handled apart.
constexpr std::array<const char*, 8> kFixedNames = {
    "TWO PAIR",   "THREE OF A KIND", "STRAIGHT",       "FLUSH",
    "FULL HOUSE", "FOUR OF A KIND",  "STRAIGHT FLUSH", "ROYAL FLUSH"};

// Built afresh each time so that it follows a switch between Jacks and Tens.
std::string LowPairHandName() {
  std::string name = LowPairName.str();
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name + " OR BETTER";
}

}  // namespace

std::string HandName(int16_t k) {
  if (k == kNoWin) return "SORRY, NO WIN";
  if (k == kQualifyingPair) return LowPairHandName();
  if (k >= kTwoPair && k <= kRoyalFlush) return kFixedNames[k - kTwoPair];
  return "";
}

}  // namespace dealwise
