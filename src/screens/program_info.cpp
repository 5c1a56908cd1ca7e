/*
 * Answers the informational options with ready text and leaves every other command line to the
 * game. The text is returned, not printed, so an empty result is the caller's sign to carry on.
 */
#include "screens/program_info.h"

#include "platform/program_version.h"

namespace dealwise {

// The limits, letters and variable names here are plain words, not taken from the code that
// applies them, so a change there must be repeated here by hand.
std::string GameUsage() {
  return "Usage: dealwise [LETTERS]\n"
         "       dealwise --help | -h | --version\n"
         "\n"
         "Dealwise is five-card draw video poker: bet 1 to 5 units, hold any of the five\n"
         "cards, draw, and the final hand is paid by the pay table.\n"
         "\n"
         "Letters, in upper or lower case:\n"
         "  S  sound effects on\n"
         "  T  Tens or Better instead of Jacks or Better\n"
         "  G  a gray table\n"
         "  C  the coach: a word when a hold is worth less than the best one, and a\n"
         "     report when the game ends\n"
         "All parameters are joined and only their first two characters count:\n"
         "'dealwise st' and 'dealwise ST' give sound and Tens or Better, while in\n"
         "'dealwise S T G' the G is not seen.\n"
         "\n"
         "Settings, from the environment: DEALWISE_VIDEO (window or headless),\n"
         "DEALWISE_SCALE, DEALWISE_RENDERER, DEALWISE_MOUSE, DEALWISE_HEAP,\n"
         "DEALWISE_PRINTER, DEALWISE_WAIT_LOG (for tests), and for a headless run\n"
         "DEALWISE_INPUT, DEALWISE_CLOCK, DEALWISE_SNAPSHOT, DEALWISE_STATE and\n"
         "DEALWISE_TRACE.\n"
         "\n"
         "In the game, H on the title screen or at the bet prompt opens the help: 100\n"
         "lines, paged with the arrow keys, printed with F5. The manual: man 6 dealwise.\n";
}

// Only the first parameter is compared, case included: "-h S" gives the usage, while "S --help"
// gives nothing. The empty check must stay ahead of params[0].
std::optional<std::string> InfoRequestAnswer(const std::vector<std::string>& params) {
  if (params.empty()) return std::nullopt;
  if (params[0] == "--help" || params[0] == "-h") return GameUsage();
  // DEALWISE_VERSION must be a string literal, since it is joined to its neighbours at compile
  // time.
  if (params[0] == "--version") return "dealwise " DEALWISE_VERSION "\n";
  return std::nullopt;
}

}  // namespace dealwise
