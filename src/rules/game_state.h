// The game state: program-wide variables that every screen reads and writes.
// All are zero, false or empty at program start; InitGame sets the defaults.
#pragma once

#include <cstdint>

#include "rules/bounded_string.h"
#include "rules/one_based_array.h"

namespace dealwise {

// A card: 0 the back, 1..52 the faces (suits 3, 4, 5, 6 in runs of thirteen).
using CardCode = int16_t;

// Money is kept in 32 bits: a four-digit multiple times a bet of 5 passes 32767.
extern int32_t Balance;
extern int16_t BetUnits;
extern int32_t WinUnits;
extern int16_t HandClass;                    // 1 no win .. 10 royal flush; 0 before any hand
extern OneBasedArray<int16_t, 9> Multiples;  // Multiples[k - 1] pays class k
extern BoundedString<7> LowPairName;         // "Jacks" or "Tens"
extern bool SoundOn;
extern bool GrayMode;
extern int16_t BackColor;
extern BoundedString<2> ParamLetters;
extern BoundedString<1> CommandKey;
extern uint8_t LastKey;
extern BoundedString<15> ResultText;
extern bool ShowResult;
extern bool FirstRound;
extern OneBasedArray<CardCode, 11> DealOrder;  // 1..5 dealt, 6..11 the reserve
extern OneBasedArray<bool, 5> HoldFlags;       // true = held
extern bool DealPause;
extern int16_t DealDelay;
extern bool MousePresent;
// The coach (letter C): advice on the holds and a report at the end. Off, the
// game is exactly the game without it.
extern bool CoachOn;

}  // namespace dealwise
