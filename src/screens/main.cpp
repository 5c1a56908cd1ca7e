// Dealwise: the command line goes to the game as its letters S, T and G.
#include "platform/session.h"
#include "rules/state_report.h"
#include "screens/main_sequence.h"
#include "screens/run_report.h"

int main(int argc, char** argv) {
  return dealwise::platform::RunProgram(argc, argv, [] {
    dealwise::RegisterGameStateReport();
    dealwise::AddRunReport();
    dealwise::MainSequence();
  });
}
