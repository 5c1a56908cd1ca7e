// What `dealwise --help` and `dealwise --version` print: answered before any
// window or display is asked for.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dealwise {

// The short usage of the game's command line.
std::string GameUsage();

// When the first parameter is exactly --help, -h or --version, prints the
// answer and gives the exit status; any other command line is the game's.
std::optional<int> AnswerInfoRequest(const std::vector<std::string>& params, std::ostream& out);

}  // namespace dealwise
