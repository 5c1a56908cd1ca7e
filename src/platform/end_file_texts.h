// What the end files written as text hold, whichever way a build keeps them
// (files on disk, or the page's): the game state and the trace.
#pragma once

#include <string>

namespace dealwise::platform {

// The game state as Name=value lines, from the reporter the game set; a
// report that fails is said on standard error, and what came before it kept.
std::string StateText();
// The trace kept in memory, a line each.
std::string TraceText();
// Says on standard error what went wrong with the end file of a setting.
void ReportEndFileProblem(const std::string& variable, const std::string& problem);

}  // namespace dealwise::platform
