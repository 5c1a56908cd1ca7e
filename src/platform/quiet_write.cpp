#include "platform/quiet_write.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>

namespace dealwise::platform {

namespace {

// Holds SIGPIPE back while it lives and swallows one that the writes raised,
// so that a broken pipe shows only as EPIPE.
class BrokenPipeGuard {
 public:
  BrokenPipeGuard() {
    sigemptyset(&pipe_set_);
    sigaddset(&pipe_set_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    // A SIGPIPE that was already pending is not ours, and the destructor must leave it pending.
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_set_, &old_mask_);
  }
  ~BrokenPipeGuard() {
    if (raised_ && !was_pending_) {
      const timespec no_wait{0, 0};
      // This comes before the mask is restored, or the signal would be delivered at that moment.
      while (sigtimedwait(&pipe_set_, nullptr, &no_wait) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
  }
  BrokenPipeGuard(const BrokenPipeGuard&) = delete;
  BrokenPipeGuard& operator=(const BrokenPipeGuard&) = delete;

  void NoteBrokenPipe() { raised_ = true; }

 private:
  sigset_t pipe_set_;
  sigset_t old_mask_;
  bool was_pending_ = false;
  bool raised_ = false;
};

}  // namespace

bool WriteQuietly(int fd, std::string_view data, std::chrono::steady_clock::time_point deadline) {
  using Clock = std::chrono::steady_clock;
  BrokenPipeGuard guard;
  while (!data.empty()) {
    // Waiting here, never in the write: a descriptor opened blocking (a pipe
    // the shell made) may not be changed to non-blocking, as the shell and
    // the other programs on it share that setting. A pipe that polls
    // writable has room for PIPE_BUF bytes, so a write no longer than that
    // does not wait.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd p{fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return false;
    if (ready == 0) return false;  // the deadline has passed
    if ((p.revents & (POLLERR | POLLNVAL)) != 0) return false;
    const ssize_t n = ::write(fd, data.data(), std::min<size_t>(data.size(), PIPE_BUF));
    if (n > 0) {
      data.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    if (n < 0 && errno == EPIPE) guard.NoteBrokenPipe();
    return false;
  }
  return true;
}

}  // namespace dealwise::platform
