/*
 * Plays one storm script through the game in a temporary folder and gathers what it left there.
 * RunStorm lays out the deck and the script, and StormLaunch points the game's environment at that
 * folder. The result files are read only after the process has ended or been killed, and
 * StormRun::Int then picks numbers out of the parsed state.
 */
#include "storm_run.h"

#include <filesystem>
#include <stdexcept>

#include "support/child_process.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace dealwise::test {

namespace {

LaunchSpec StormLaunch(const TempDir& dir, const StormSetup& setup) {
  return GameLaunch(dir, DEALWISE_PROGRAM, setup.letters,
                    {"DEALWISE_VIDEO=headless", "DEALWISE_INPUT=" + dir.File("script.txt"),
                     "DEALWISE_STATE=" + dir.File("state.txt"),
                     // F5 in the help window prints; it must not reach the machine's spooler.
                     "DEALWISE_PRINTER=" + dir.File("printer.txt"),
                     std::string("DEALWISE_MOUSE=") + (setup.mouse ? "1" : "0")});
}

}  // namespace

int StormRun::Int(const std::string& name) const {
  const auto it = state.find(name);
  if (it == state.end()) throw std::runtime_error("no " + name + " in the state file");
  return std::stoi(it->second);
}

StormRun RunStorm(const std::string& script, const StormSetup& setup) {
  // Declared before game, so destroyed after it: if the wait throws, ChildProcess stops the
  // program first.
  TempDir dir;
  std::filesystem::create_symlink(DEALWISE_DECK, dir.File("cardimg.dat"));
  WriteFileBytes(dir.File("script.txt"), script);

  StormRun run;
  ChildProcess game(StormLaunch(dir, setup));
  const Finished end = game.WaitOrKillWhenStuck(setup.cpu_limit, setup.blocked_limit);
  run.hung = end.timed_out;
  run.exited = end.exited;
  run.status = end.code;
  run.stderr_text = ReadFileBytes(dir.File("stderr.txt"));
  run.state = ReadStateFile(dir.File("state.txt"));
  // When file_size fails it returns the largest uintmax_t, so a storm that left no printer file
  // would otherwise seem to have printed a huge amount.
  std::error_code no_file;
  run.printed_bytes = std::filesystem::file_size(dir.File("printer.txt"), no_file);
  if (no_file) run.printed_bytes = 0;
  return run;
}

}  // namespace dealwise::test
