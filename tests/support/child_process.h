// Every program a test or the window benchmark starts goes through here: in a
// folder and with environment settings of its own, its output kept in files,
// and always with a deadline. A program still running when its object goes is
// ended, so that a failed check never leaves it behind.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace dealwise::test {

struct LaunchSpec {
  std::vector<std::string> argv;  // argv[0] is looked up on PATH
  std::vector<std::string> env;   // NAME=value, over the caller's environment
  // Names taken out of the caller's environment first; "DEALWISE_*" takes
  // every name that begins with DEALWISE_.
  std::vector<std::string> unset;
  std::string cwd;             // empty: the caller's folder
  std::string output_path;     // standard output, and error unless below; empty: /dev/null
  std::string error_path;      // standard error on its own; empty: with the output
  std::optional<int> pass_fd;  // a descriptor of the caller's the child keeps
};

// How a program that was waited for came to its end.
struct Finished {
  bool timed_out = false;  // still running at the deadline (or stuck), so it was killed
  bool exited = false;     // ended by exit rather than by a signal
  int code = -1;           // the exit status, or the number of the signal that ended it
};

class ChildProcess {
 public:
  // Throws std::runtime_error when the program cannot be started.
  explicit ChildProcess(const LaunchSpec& launch);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool Running();

  // The exit status once the program has ended (128 + the signal when a
  // signal ended it), or nullopt when it still runs after timeout.
  std::optional<int> Wait(std::chrono::milliseconds timeout);

  // Waits until the deadline and kills the program there.
  Finished WaitOrKill(std::chrono::milliseconds timeout);

  // Waits however long the program works, and kills it once it is stuck:
  // when it has used cpu_limit of processor time (a loop that never ends),
  // or has used none for blocked_limit while not waiting for a processor
  // (a wait for something that never comes). Neither depends on how busy
  // the machine is.
  Finished WaitOrKillWhenStuck(std::chrono::duration<double> cpu_limit,
                               std::chrono::milliseconds blocked_limit);

  // Asks the program to end, and kills it if it does not; returns its status.
  int Stop();

  // Processor time used so far (user + system), read while it runs.
  std::optional<double> CpuSeconds() const;
  // The same to the nanosecond (the kernel's scheduler statistics), for the
  // threads running now: for short measurements of a program that keeps
  // its threads.
  std::optional<double> ThreadCpuSeconds() const;
  // What the system counted for the ended program (peak memory, CPU).
  const rusage& Usage() const { return usage_; }

 private:
  bool Reap(int options);

  pid_t pid_ = -1;
  std::optional<int> status_;
  int raw_status_ = 0;  // as waitpid gave it
  rusage usage_{};
};

// Starts the program and waits for it at most timeout (it is then killed).
// Throws std::runtime_error when it cannot be started.
Finished RunToEnd(const LaunchSpec& launch, std::chrono::milliseconds timeout);

struct CapturedRun {
  Finished end;
  std::string output;  // standard output and error together
};

// The same, keeping what the program printed; launch's output paths are not used.
CapturedRun RunCapturing(const LaunchSpec& launch, std::chrono::milliseconds timeout);

// Runs a tool to its end and returns what it printed, or nullopt when it
// failed, could not start or ran past timeout.
std::optional<std::string> RunTool(const LaunchSpec& launch, std::chrono::milliseconds timeout);

// The exit status of a command for /bin/sh, or -1 when it did not exit by
// itself within timeout. Output the command does not redirect is dropped.
int RunShell(const std::string& command,
             std::chrono::milliseconds timeout = std::chrono::milliseconds(120000));

// One word for sh, whatever it holds.
std::string ShellQuote(const std::string& text);

}  // namespace dealwise::test
