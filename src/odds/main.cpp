// dealwise-odds: exact best-play odds of a Dealwise pay table, and the best hold of a hand.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "odds/odds_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  int status = dealwise::RunOdds(args, std::cout, std::cerr);
  // RunOdds has flushed what it wrote; a file system that reports a failed
  // write only when the file is closed shows it here. The stream stays open
  // (and empty) for the flush at exit.
  if (status == 0 && (std::fflush(stdout) != 0 || ::close(STDOUT_FILENO) != 0)) {
    std::cerr << "dealwise-odds: " << dealwise::kOddsWriteFailed << ": " << std::strerror(errno)
              << "\n";
    status = dealwise::kOddsOutputError;
  }
  return status;
}
