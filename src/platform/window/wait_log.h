// A line for each time the game waits for the player with nothing left to
// do but wait: what the desktop tests and the window benchmark wait on and
// count, instead of watching the clock. Written only when DEALWISE_WAIT_LOG
// names a file; each line is
//   <steady clock in ns> <ms until the wait wakes by itself, -1: never> <shown|pending>
// where "pending" means a changed screen still waits for its frame.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/unique_fd.h"

namespace dealwise::platform {

class WaitLog {
 public:
  // Nothing when the file cannot be opened: the game plays on without it.
  static std::unique_ptr<WaitLog> Open(const std::string& path);

  void Waiting(std::chrono::steady_clock::time_point at, int timeout_ms, bool shown);

 private:
  explicit WaitLog(UniqueFd fd) : fd_(std::move(fd)) {}
  UniqueFd fd_;
};

}  // namespace dealwise::platform
