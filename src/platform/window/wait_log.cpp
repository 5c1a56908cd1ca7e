#include "platform/window/wait_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace dealwise::platform {

std::unique_ptr<WaitLog> WaitLog::Open(const std::string& path) {
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (!fd.valid()) return nullptr;
  return std::unique_ptr<WaitLog>(new WaitLog(std::move(fd)));
}

void WaitLog::Waiting(std::chrono::steady_clock::time_point at, int timeout_ms, bool shown) {
  const long long ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
  char line[64];
  const int n =
      std::snprintf(line, sizeof line, "%lld %d %s\n", ns, timeout_ms, shown ? "shown" : "pending");
  // One write a line, so that a reader never sees half of one; a lost line
  // only leaves a waiting test to its deadline.
  if (n > 0 && ::write(fd_.get(), line, static_cast<size_t>(n)) < 0) return;
}

}  // namespace dealwise::platform
