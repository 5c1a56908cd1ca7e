// Preloaded into the game by the tests and the window benchmark: notes the
// moment of every present of the window's renderer, so that how often the
// window showed a new picture can be counted from outside, in any build of
// the game. Each present appends one line, the steady clock in nanoseconds,
// to the file named by DEALWISE_PRESENT_LOG. Built without the sanitizers:
// it must not pull their run time in ahead of the program's.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// The renderer is only passed on.
struct SDL_Renderer;

namespace {

using PresentFunction = void (*)(SDL_Renderer*);

int LogFile() {
  static const int fd = [] {
    const char* path = std::getenv("DEALWISE_PRESENT_LOG");
    return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }();
  return fd;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = reinterpret_cast<PresentFunction>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  if (const int fd = LogFile(); fd >= 0) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (n > 0 && write(fd, line, static_cast<size_t>(n)) < 0) {
      // Nothing to do: a lost line only makes the count smaller.
    }
  }
}
