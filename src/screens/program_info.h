// What `dealwise --help` and `dealwise --version` print: answered before any
// window or display is asked for.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dealwise {

// The short usage of the game's command line.
std::string GameUsage();

// When the first parameter is exactly --help, -h or --version, the text to
// print; any other command line is the game's.
std::optional<std::string> InfoRequestAnswer(const std::vector<std::string>& params);

}  // namespace dealwise
