// The run's trace: speaker and delay events with the time they happened, kept
// when a trace file is asked for or a test wants to read them.
#pragma once

#include <string>

namespace dealwise::platform {

// Set by the session: whether AddTraceLine keeps anything.
void SetTracing(bool on);
bool TracingOn();
void AddTraceLine(std::string line);

}  // namespace dealwise::platform
