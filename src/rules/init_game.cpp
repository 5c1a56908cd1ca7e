#include "rules/init_game.h"

#include <string>

#include "platform/runtime.h"
#include "rules/game_state.h"

namespace dealwise {

void InitGame() {
  // The parameters are joined into a two-character string, so only the first
  // two characters of the whole command line ever count.
  ParamLetters = "";
  for (int32_t i = 1; i <= ParamCount(); ++i) {
    std::string joined = ParamLetters.str() + ParamStr(i);
    for (char& c : joined) c = static_cast<char>(UpCase(static_cast<uint8_t>(c)));
    ParamLetters = joined;
  }

  SoundOn = ParamLetters.Contains('S');
  LowPairName = ParamLetters.Contains('T') ? "Tens" : "Jacks";
  GrayMode = ParamLetters.Contains('G');
  BackColor = GrayMode ? 7 : 9;
  CoachOn = ParamLetters.Contains('C');

  BetUnits = 1;
  Balance = 0;
  FirstRound = true;

  const int16_t start_multiples[9] = {1, 2, 3, 4, 6, 9, 25, 50, 100};
  for (int k = 1; k <= 9; ++k) Multiples[k] = start_multiples[k - 1];

  DealPause = true;
  DealDelay = 75;
}

}  // namespace dealwise
