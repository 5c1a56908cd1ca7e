// A program started from a test or the window benchmark, in a folder and
// with environment settings of its own, its output kept in a file. It is
// ended when the object goes, so that a failed check never leaves it behind.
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
  std::string cwd;                // empty: the caller's folder
  std::string output_path;        // standard output and error; empty: /dev/null
  std::optional<int> pass_fd;     // a descriptor of the caller's the child keeps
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
  rusage usage_{};
};

// Runs a tool to its end and returns what it printed, or nullopt when it
// failed, could not start or ran past timeout (it is then killed).
std::optional<std::string> RunTool(const LaunchSpec& launch, std::chrono::milliseconds timeout);

}  // namespace dealwise::test
