// The table's status boxes: balance, result, the counting-up of bet and win,
// and erasing the previous round's marks.
#pragma once

#include <cstdint>

namespace dealwise {

void ShowBalance();
void ShowResultBox();
void CountUp(int16_t kind);  // 1 the bet, 2 the win
void ClearRoundAreas();

}  // namespace dealwise
