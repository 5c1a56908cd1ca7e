/*
 * Forwards the game's print calls to the running session's printer channel; outside a session they
 * throw std::logic_error.
 */
#include "platform/printer.h"

#include "platform/session_parts.h"

namespace dealwise {

void PrinterWriteLine(const std::string& line) { platform::ActiveParts().printer.WriteLine(line); }

int PrintsGivenUp() { return platform::ActiveParts().printer.budgets_run_out(); }

}  // namespace dealwise
