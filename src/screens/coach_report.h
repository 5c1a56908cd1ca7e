// The coach's report when a coached game ends: how many hands were played, how
// many holds were not the best and what they cost, the balance, and the
// balance best play would be expected to reach over the same hands.
#pragma once

#include <string>
#include <vector>

#include "mouse/mouse_screens.h"

namespace dealwise {

// The report as "Label: value" lines, from CoachSession and Balance.
std::vector<std::string> CoachReportLines();

// Writes "Dealwise coach" and the lines on standard output, once a run: at
// the game's end, or wherever a coached run is cut off (the window closed).
void WriteCoachReport();

// WriteCoachReport, then the lines in a window until a key or a click on its
// ENTER key cap. `pointer_on` is the screen whose pointer is still drawn (its
// shape is put back afterwards), or null.
void CoachReport(const MouseScreen* pointer_on);

}  // namespace dealwise
