// Entering and leaving the graphics mode. The kernel draws into its surface
// whatever happens; these ask the backend for a place to show it.
#pragma once

#include <cstdint>
#include <string>

namespace dealwise {

// Opens the window (or the headless display) for driver EGA, mode EGAHi and
// resets the kernel; on failure GraphResult reports a negative value.
void InitGraph(int16_t& driver, int16_t& mode, const std::string& path);
// The result of the last InitGraph, reset to grOk by reading it.
int16_t GraphResult();
void CloseGraph();

}  // namespace dealwise
