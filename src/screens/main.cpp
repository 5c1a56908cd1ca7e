// Dealwise: the command line goes to the game as its letters S, T and G,
// unless it asks only for the usage or the version.
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "cards/card_file.h"
#include "platform/quiet_write.h"
#include "platform/session.h"
#include "rules/state_report.h"
#include "screens/main_sequence.h"
#include "screens/program_info.h"
#include "screens/run_report.h"

int main(int argc, char** argv) {
  const std::vector<std::string> params(argv + 1, argv + argc);
  // Written as every console line is, so that a reader who does not read
  // cannot hold the program.
  std::ostringstream info;
  if (const auto status = dealwise::AnswerInfoRequest(params, info)) {
    dealwise::platform::WriteToConsole(STDOUT_FILENO, info.str());
    return *status;
  }
  // No end file may be written over the deck.
  dealwise::platform::SetGameInputs(dealwise::CardFilePlaces);
  return dealwise::platform::RunProgram(argc, argv, [] {
    dealwise::RegisterGameStateReport();
    dealwise::AddRunReport();
    dealwise::MainSequence();
  });
}
