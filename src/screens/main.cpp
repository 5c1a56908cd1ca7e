// Dealwise: the command line goes to the game as its letters S, T and G,
// unless it asks only for the usage or the version.
#include <unistd.h>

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
  if (const auto answer = dealwise::InfoRequestAnswer(params)) {
    dealwise::platform::WriteToConsole(STDOUT_FILENO, *answer);
    return 0;
  }
  // No end file may be written over the deck.
  dealwise::platform::SetGameInputs(dealwise::CardFilePlaces);
  return dealwise::platform::RunProgram(argc, argv, [] {
    dealwise::RegisterGameStateReport();
    dealwise::AddRunReport();
    dealwise::MainSequence();
  });
}
