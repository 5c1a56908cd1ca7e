// The game state as Name=value pairs, written at the end of a run so that
// scripted runs can be checked against the state they leave behind.
#pragma once

#include <functional>

#include "platform/session.h"

namespace dealwise {

using platform::StateReport;

// The game-state variables, then the pairs of every added section in the
// order the sections were added. Arrays are comma-separated, booleans 0 or 1,
// LastKey its character code, strings their text.
StateReport GameStateReport();

// Lets another part of the game append its own variables to the report.
void AddStateReportSection(std::function<StateReport()> section);

// Makes GameStateReport the report the session writes at the end of the run.
void RegisterGameStateReport();

}  // namespace dealwise
