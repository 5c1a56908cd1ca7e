// The 100 lines of the help text.
#pragma once

#include <array>
#include <string_view>

namespace dealwise {

inline constexpr int kHelpLineCount = 100;
// Line n of the help text is HelpText[n - 1].
extern const std::array<std::string_view, kHelpLineCount> HelpText;

}  // namespace dealwise
