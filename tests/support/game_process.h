// Starting the real game program headless in a folder of its own, and reading
// back the state file it writes, for the tests that run the whole binary.
#pragma once

#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace dealwise::test {

// How long one whole headless game may take before it counts as hung: only
// there to turn a hang into a failure, so generous enough for the sanitizer
// build on a busy machine.
inline constexpr std::chrono::milliseconds kGameRunLimit{180000};

// The program with the command-line letters, run in dir: the test's own
// environment less its DEALWISE_ settings, then settings ("NAME=value");
// standard input /dev/null, standard output into dir/stdout.txt, standard
// error into dir/stderr.txt.
inline LaunchSpec GameLaunch(const TempDir& dir, const std::string& program,
                             const std::vector<std::string>& letters,
                             const std::vector<std::string>& settings) {
  LaunchSpec launch;
  launch.argv = {program};
  launch.argv.insert(launch.argv.end(), letters.begin(), letters.end());
  launch.unset = {"DEALWISE_*"};
  launch.env = settings;
  launch.cwd = dir.path().string();
  launch.output_path = dir.File("stdout.txt");
  launch.error_path = dir.File("stderr.txt");
  return launch;
}

// The Name=value lines of a state file.
inline std::map<std::string, std::string> ReadStateFile(const std::string& path) {
  std::map<std::string, std::string> state;
  std::stringstream in(ReadFileBytes(path));
  for (std::string line; std::getline(in, line);) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) state[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return state;
}

}  // namespace dealwise::test
