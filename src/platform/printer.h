// The printer device: lines of text, each followed by carriage return and line
// feed. Failures are never reported to the game.
#pragma once

#include <string>

namespace dealwise {

void PrinterWriteLine(const std::string& line);
// How many prints so far the printer did not take within their budget.
int PrintsGivenUp();

}  // namespace dealwise
