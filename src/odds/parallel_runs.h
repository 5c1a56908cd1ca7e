// Work shared out over threads in small runs of items: a thread slowed by a
// busy machine simply takes fewer runs.
#pragma once

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace dealwise {

// How many threads the odds engine uses by default on this machine: one a core
// the process may run on (fewer when it is bound to some, as by taskset), and
// no more than eight: past that, starting a thread costs more than its share
// of the work saves.
inline int DefaultThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A page built without threads cannot start one: everything runs on its own.
  return 1;
#else
  static const int threads = [] {
    unsigned cores = std::thread::hardware_concurrency();
#if defined(__linux__)
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
      cores = std::min(cores, static_cast<unsigned>(CPU_COUNT(&allowed)));
#endif
    return static_cast<int>(std::clamp(cores, 1u, 8u));
  }();
  return threads;
#endif
}

// Calls work(begin, end, thread) for runs [begin, end) covering 0 .. count - 1,
// on `threads` threads numbered 0 .. threads - 1 (0 is the caller's own).
template <typename Work>
void ForEachRunInParallel(std::size_t count, std::size_t run, int threads, Work&& work) {
  std::atomic<std::size_t> next{0};
  auto take_runs = [&](int thread) {
    for (std::size_t start; (start = next.fetch_add(run)) < count;)
      work(start, std::min(count, start + run), thread);
  };
  // std::thread rather than std::jthread: the page's C++ library has no jthread.
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(take_runs, t);
  take_runs(0);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace dealwise
