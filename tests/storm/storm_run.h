// Running the real dealwise program headless on a storm script, in its own
// process until it ends or gets stuck, and reading back how it ended.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace dealwise::test {

struct StormRun {
  bool hung = false;    // killed as stuck
  bool exited = false;  // ended by exit rather than by a signal
  int status = -1;      // the exit status, or the signal that ended it
  std::string stderr_text;
  std::map<std::string, std::string> state;  // the DEALWISE_STATE file
  size_t printed_bytes = 0;                  // what reached the printer file

  // A state value as a number; throws when the program did not report it.
  int Int(const std::string& name) const;
};

struct StormSetup {
  bool mouse = true;
  std::vector<std::string> letters = {};  // the command line
  // Only there to turn a hang into a failure, and counted in the program's
  // own processor time, so that a busy machine slows a storm without failing
  // it: the headless game never waits for the wall clock, so a hang either
  // loops (and uses this up, about ten times what a storm needs in the
  // sanitizer build) or blocks (and uses nothing for blocked_limit).
  std::chrono::seconds cpu_limit{300};
  std::chrono::milliseconds blocked_limit{120000};
};

// Starts the program in a fresh folder with the card deck, the script and a
// printer file, and waits for it to end; a stuck one is killed.
StormRun RunStorm(const std::string& script, const StormSetup& setup);

}  // namespace dealwise::test
