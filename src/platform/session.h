// One run of the program: the backend, the console, the heap, the printer and
// the end-of-run files, set up in order and closed in reverse.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/options.h"

namespace dealwise::platform {

class Backend;

// Name=value lines of the game state, written to DEALWISE_STATE at every end.
using StateReport = std::vector<std::pair<std::string, std::string>>;
void SetStateReporter(std::function<StateReport()> reporter);
// The files the game reads on its own (every place its card deck may be
// found), which no end file may be; set before the session starts.
void SetGameInputs(std::function<std::vector<std::string>()> list);

class Session {
 public:
  explicit Session(Options options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Writes the snapshot, state and trace files the options ask for; false
  // when one of them could not be written whole.
  bool WriteEndFiles();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The active session's backend; only platform code uses it.
Backend& ActiveBackend();
bool HasActiveSession();

// The trace kept in memory when Options::keep_trace is set.
const std::vector<std::string>& TraceLines();
void ClearTrace();

// Runs body in a session built from the environment and the command line and
// returns the exit code: 0 after a normal end, the code given to Halt,
// 2 for an invalid input script or setting or an end file that could not be
// written, 3 when the input script ended.
int RunProgram(int argc, char** argv, const std::function<void()>& body);
// The same for a prepared set of options (tests).
int RunWithOptions(Options options, const std::function<void()>& body);

}  // namespace dealwise::platform
