#include "storm/storm_run.h"

#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace dealwise::test {

namespace {

// How often the wait looks whether the game has ended.
constexpr std::chrono::milliseconds kPollStep{10};

pid_t StartGame(const TempDir& dir, const StormSetup& setup) {
  const pid_t pid =
      SpawnGame(dir, DEALWISE_PROGRAM, setup.letters,
                {"DEALWISE_VIDEO=headless", "DEALWISE_INPUT=" + dir.File("script.txt"),
                 "DEALWISE_STATE=" + dir.File("state.txt"),
                 // F5 in the help window prints; it must not reach the machine's spooler.
                 "DEALWISE_PRINTER=" + dir.File("printer.txt"),
                 std::string("DEALWISE_MOUSE=") + (setup.mouse ? "1" : "0")});
  if (pid < 0) throw std::runtime_error(std::string("cannot start ") + DEALWISE_PROGRAM);
  return pid;
}

// Waits for the game until the time limit, and kills it there.
void AwaitGame(pid_t pid, std::chrono::milliseconds limit, StormRun& run) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) != pid) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      run.hung = true;
      break;
    }
    std::this_thread::sleep_for(kPollStep);
  }
  run.exited = WIFEXITED(status);
  run.status = run.exited ? WEXITSTATUS(status) : WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

}  // namespace

int StormRun::Int(const std::string& name) const {
  const auto it = state.find(name);
  if (it == state.end()) throw std::runtime_error("no " + name + " in the state file");
  return std::stoi(it->second);
}

StormRun RunStorm(const std::string& script, const StormSetup& setup) {
  TempDir dir;
  std::filesystem::create_symlink(DEALWISE_DECK, dir.File("cardimg.dat"));
  WriteFileBytes(dir.File("script.txt"), script);

  StormRun run;
  AwaitGame(StartGame(dir, setup), setup.limit, run);
  run.stderr_text = ReadFileBytes(dir.File("stderr.txt"));
  run.state = ReadStateFile(dir.File("state.txt"));
  std::error_code no_file;
  run.printed_bytes = std::filesystem::file_size(dir.File("printer.txt"), no_file);
  if (no_file) run.printed_bytes = 0;
  return run;
}

}  // namespace dealwise::test
