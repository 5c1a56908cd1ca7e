#include "storm/storm_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/temp_dir.h"

extern char** environ;

namespace dealwise::test {

namespace {

// How often the wait looks whether the game has ended.
constexpr std::chrono::milliseconds kPollStep{10};

// The test's environment without its own DEALWISE_ settings, then the storm's.
std::vector<std::string> StormEnvironment(const TempDir& dir, bool mouse) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (std::string(*e).rfind("DEALWISE_", 0) != 0) env.emplace_back(*e);
  }
  env.push_back("DEALWISE_VIDEO=headless");
  env.push_back("DEALWISE_INPUT=" + dir.File("script.txt"));
  env.push_back("DEALWISE_STATE=" + dir.File("state.txt"));
  // F5 in the help window prints; it must not reach the machine's spooler.
  env.push_back("DEALWISE_PRINTER=" + dir.File("printer.txt"));
  env.push_back(std::string("DEALWISE_MOUSE=") + (mouse ? "1" : "0"));
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

pid_t StartGame(const TempDir& dir, const StormSetup& setup) {
  std::vector<std::string> env = StormEnvironment(dir, setup.mouse);
  std::vector<std::string> args{DEALWISE_PROGRAM};
  args.insert(args.end(), setup.letters.begin(), setup.letters.end());
  std::vector<char*> envp = Pointers(env);
  std::vector<char*> argv = Pointers(args);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, dir.File("stderr.txt").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error(std::string("cannot start ") + DEALWISE_PROGRAM);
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

std::map<std::string, std::string> ReadState(const std::string& path) {
  std::map<std::string, std::string> state;
  std::stringstream in(ReadFileBytes(path));
  for (std::string line; std::getline(in, line);) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) state[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return state;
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
  run.state = ReadState(dir.File("state.txt"));
  std::error_code no_file;
  run.printed_bytes = std::filesystem::file_size(dir.File("printer.txt"), no_file);
  if (no_file) run.printed_bytes = 0;
  return run;
}

}  // namespace dealwise::test
