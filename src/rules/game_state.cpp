// The game state's storage. Everything starts zero, false or empty; InitGame
// gives the variables their start values.
#include "rules/game_state.h"

namespace dealwise {

int32_t Balance = 0;
int16_t BetUnits = 0;
int32_t WinUnits = 0;
int16_t HandClass = 0;
OneBasedArray<int16_t, 9> Multiples{};
BoundedString<7> LowPairName;
bool SoundOn = false;
bool GrayMode = false;
int16_t BackColor = 0;
BoundedString<2> ParamLetters;
BoundedString<1> CommandKey;
uint8_t LastKey = 0;
BoundedString<15> ResultText;
bool ShowResult = false;
bool FirstRound = false;
OneBasedArray<CardCode, 11> DealOrder{};
OneBasedArray<bool, 5> HoldFlags{};
bool DealPause = false;
int16_t DealDelay = 0;
bool MousePresent = false;
bool CoachOn = false;

}  // namespace dealwise
