// The system's print spooler (lp): each job is a program run that reads the
// text on its standard input. Jobs run on their own; the game never waits
// for one for long.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace dealwise::platform {

// The first executable file called name in the directories of search_path
// (separated by ':', an empty entry is the current directory), as a path that
// can be run without searching again.
std::optional<std::string> FindProgramOnPath(const std::string& name,
                                             const std::string& search_path);

// The spooler a run prints to when it names no printer file: lp when it is
// on the PATH (a page's build: the page, which offers each print as a
// download).
std::optional<std::string> SystemSpooler();

class Spooler {
 public:
  explicit Spooler(std::string program);
  ~Spooler();  // gives running jobs a moment to finish, then leaves them
  Spooler(const Spooler&) = delete;
  Spooler& operator=(const Spooler&) = delete;

  // Starts one job reading data, and gives it until deadline to take it;
  // what it has not taken by then is dropped. Every failure is silent to the
  // player; the result says whether the job took all of it.
  bool Submit(const std::string& data, std::chrono::steady_clock::time_point deadline);
  // Collects the jobs that have finished.
  void Reap();
  size_t running() const { return children_.size(); }

 private:
  std::string program_;
  std::vector<pid_t> children_;
};

}  // namespace dealwise::platform
