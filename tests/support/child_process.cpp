#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace dealwise::test {

namespace {

using std::chrono::milliseconds;

// How often a wait looks whether the program has ended.
constexpr auto kReapPoll = milliseconds(5);
// How often a wait for a program to end or get stuck looks at it.
constexpr auto kStuckPoll = milliseconds(50);
// How long a program has to end after SIGTERM before it is killed.
constexpr auto kTermGrace = milliseconds(3000);

// Whether the variable is one of those named (a trailing * names a prefix).
bool IsNamed(const std::string& name, const std::vector<std::string>& names) {
  for (const std::string& n : names) {
    if (!n.empty() && n.back() == '*') {
      // Searching backwards from position 0 can match only at the start, so this tests the prefix
      // without its star; a lone "*" matches every name.
      if (name.rfind(n.substr(0, n.size() - 1), 0) == 0) return true;
    } else if (name == n) {
      return true;
    }
  }
  return false;
}

// The caller's environment less the names unset, with the settings put over it.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides,
                                           const std::vector<std::string>& unset) {
  // Keyed by name, so a later setting replaces an earlier one and the program never gets the same
  // name twice.
  std::map<std::string, std::string> vars;
  auto add = [&](const std::string& entry) {
    const size_t eq = entry.find('=');
    if (eq == std::string::npos) return;
    // Splits at the first equals sign, so A=b=c gives A the value b=c.
    vars[entry.substr(0, eq)] = entry.substr(eq + 1);
  };
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (!IsNamed(entry.substr(0, entry.find('=')), unset)) add(entry);
  }
  // Added after the filtering, so a setting stays even when its name is among those unset.
  for (const std::string& entry : overrides) add(entry);
  std::vector<std::string> merged;
  for (const auto& [name, value] : vars) merged.push_back(name + "=" + value);
  return merged;
}

// The pointers lead into the strings themselves, so the vector must outlive them unchanged. The
// null at the end is how the spawn call finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const LaunchSpec& launch) {
  if (launch.argv.empty()) throw std::runtime_error("no program to start");
  std::vector<std::string> args = launch.argv;
  std::vector<std::string> env = MergedEnvironment(launch.env, launch.unset);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string out = launch.output_path.empty() ? "/dev/null" : launch.output_path;
  // The file actions run in the child in the order they are added, so descriptor 1 must be open
  // before 2 can be duplicated from it.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (launch.error_path.empty()) {
    // A duplicate shares the file offset, so errors land after the output; opening the file a
    // second time would let the two overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 2, launch.error_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // A descriptor opened close-on-exec survives when it is duplicated onto
  // itself (the duplicate loses the flag).
  if (launch.pass_fd) posix_spawn_file_actions_adddup2(&actions, *launch.pass_fd, *launch.pass_fd);
  // Comes after the opens, so relative output paths are taken from the caller's folder and not
  // from cwd.
  if (!launch.cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, launch.cwd.c_str());
  const int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (rc != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + launch.argv[0] + ": " + std::strerror(rc));
  }
}

ChildProcess::~ChildProcess() {
  // Can block for the whole grace period when the program ignores SIGTERM.
  if (pid_ > 0 && !status_) Stop();
}

bool ChildProcess::Reap(int options) {
  // Once collected, the pid is no longer ours, so it must not be waited for again.
  if (status_) return true;
  int raw = 0;
  const pid_t got = wait4(pid_, &raw, options, &usage_);
  // With WNOHANG, 0 means the program is still running; an error gives -1 and is also reported as
  // not ended.
  if (got != pid_) return false;
  raw_status_ = raw;
  // Follows the shell's convention: exit 7 gives 7, and SIGKILL gives 128 + 9 = 137.
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return true;
}

bool ChildProcess::Running() { return !Reap(WNOHANG); }

std::optional<int> ChildProcess::Wait(milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!Reap(WNOHANG)) {
    // Checked after a Reap, so even a zero timeout notices a program that has already ended.
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kReapPoll);
  }
  return status_;
}

Finished ChildProcess::WaitOrKill(milliseconds timeout) {
  Finished end;
  if (!Wait(timeout)) {
    end.timed_out = true;
    kill(pid_, SIGKILL);
    // Blocks until the killed program is collected, which fills the raw status read below.
    Reap(0);
  }
  // Reads the raw status because status_ cannot tell exit 137 from a death by SIGKILL.
  end.exited = WIFEXITED(raw_status_);
  end.code = end.exited ? WEXITSTATUS(raw_status_) : WTERMSIG(raw_status_);
  return end;
}

int ChildProcess::Stop() {
  if (!status_) {
    kill(pid_, SIGTERM);
    if (!Wait(kTermGrace)) {
      kill(pid_, SIGKILL);
      Reap(0);
    }
  }
  return *status_;
}

namespace {

// What /proc/PID/stat says of a process: its state letter and the processor
// time it has used.
struct ProcessStat {
  char state = '?';
  double cpu_seconds = 0;
};

std::optional<ProcessStat> ReadProcessStat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The fields after the program name, which is in parentheses and may hold
  // anything: the state is the 3rd field, utime and stime the 14th and 15th.
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 2));
  ProcessStat stat;
  std::string field;
  fields >> stat.state;
  for (int i = 4; i <= 13; ++i) fields >> field;
  long long user_ticks = 0;
  long long system_ticks = 0;
  if (!(fields >> user_ticks >> system_ticks)) return std::nullopt;
  stat.cpu_seconds =
      static_cast<double>(user_ticks + system_ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return stat;
}

}  // namespace

std::optional<double> ChildProcess::CpuSeconds() const {
  if (status_) return std::nullopt;
  const std::optional<ProcessStat> stat = ReadProcessStat(pid_);
  if (!stat) return std::nullopt;
  return stat->cpu_seconds;
}

Finished ChildProcess::WaitOrKillWhenStuck(std::chrono::duration<double> cpu_limit,
                                           milliseconds blocked_limit) {
  using Clock = std::chrono::steady_clock;
  Finished end;
  double cpu_seen = 0;
  Clock::time_point cpu_moved = Clock::now();
  while (!Reap(WNOHANG)) {
    std::this_thread::sleep_for(kStuckPoll);
    const std::optional<ProcessStat> stat = ReadProcessStat(pid_);
    if (!stat) continue;  // ended meanwhile: reaped next time round
    const Clock::time_point now = Clock::now();
    // A program waiting its turn for a processor is not blocked, however
    // long the wait on a busy machine.
    if (stat->cpu_seconds != cpu_seen || stat->state == 'R') {
      cpu_seen = stat->cpu_seconds;
      cpu_moved = now;
    }
    if (stat->cpu_seconds >= cpu_limit.count() || now - cpu_moved >= blocked_limit) {
      end.timed_out = true;
      kill(pid_, SIGKILL);
      Reap(0);
      break;
    }
  }
  end.exited = WIFEXITED(raw_status_);
  end.code = end.exited ? WEXITSTATUS(raw_status_) : WTERMSIG(raw_status_);
  return end;
}

std::optional<double> ChildProcess::ThreadCpuSeconds() const {
  if (status_) return std::nullopt;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
  long long total_ns = 0;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream in(task.path() / "schedstat");
    long long ns = 0;
    // A thread that ends between the listing and this read adds nothing.
    if (in >> ns) total_ns += ns;  // the first field: time spent on a processor
  }
  if (error) return std::nullopt;
  return static_cast<double>(total_ns) / 1e9;
}

Finished RunToEnd(const LaunchSpec& launch, milliseconds timeout) {
  ChildProcess child(launch);
  return child.WaitOrKill(timeout);
}

CapturedRun RunCapturing(const LaunchSpec& launch, milliseconds timeout) {
  char path[] = "/tmp/dealwise-output-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("cannot make a file for a program's output");
  // mkstemp is needed just to reserve a unique name; the child opens the file again by its path.
  close(fd);
  LaunchSpec with_output = launch;
  with_output.output_path = path;
  with_output.error_path.clear();
  CapturedRun run;
  try {
    run.end = RunToEnd(with_output, timeout);
  } catch (const std::runtime_error&) {
    unlink(path);
    throw;
  }
  std::ifstream in(path);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  unlink(path);
  return run;
}

std::optional<std::string> RunTool(const LaunchSpec& launch, milliseconds timeout) {
  try {
    CapturedRun run = RunCapturing(launch, timeout);
    // The exit check matters because code holds a signal number when a signal ended the tool.
    if (run.end.timed_out || !run.end.exited || run.end.code != 0) return std::nullopt;
    return std::move(run.output);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

int RunShell(const std::string& command, milliseconds timeout) {
  LaunchSpec launch;
  launch.argv = {"/bin/sh", "-c", command};
  // The command's own redirections keep what a test reads; the rest is dropped.
  const Finished end = RunToEnd(launch, timeout);
  return end.exited ? end.code : -1;
}

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so this closes them, adds an escaped quote
      // and opens them again.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace dealwise::test
