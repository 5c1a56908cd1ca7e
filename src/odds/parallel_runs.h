// Work shared out over threads in small runs of items: a thread slowed by a
// busy machine simply takes fewer runs.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace dealwise {

// How many threads the odds engine uses by default on this machine: past
// about eight, starting a thread costs more than its share of the work saves.
inline int DefaultThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A page built without threads cannot start one: everything runs on its own.
  return 1;
#else
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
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
