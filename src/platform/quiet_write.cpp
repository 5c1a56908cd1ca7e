/*
 * Repeats write until the data is gone, an error ends it or the deadline passes. The deadline is
 * checked only when the descriptor reports that it is full. A guard keeps SIGPIPE blocked in the
 * calling thread for the whole loop.
 */
#include "platform/quiet_write.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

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
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n > 0) {
      data.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Rounds down to whole milliseconds: with 0.7 ms left the count is 0 and the write gives up.
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return false;
      pollfd p{fd, POLLOUT, 0};
      // A timeout or an interrupted poll goes round again: one more write is tried before the
      // deadline is checked.
      if (::poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
      continue;
    }
    if (n < 0 && errno == EPIPE) guard.NoteBrokenPipe();
    return false;
  }
  return true;
}

}  // namespace dealwise::platform
