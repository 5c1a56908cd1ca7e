// The game's wait log (DEALWISE_WAIT_LOG, window build): a line each time it
// waits for the player with nothing else queued, written once the display
// server has everything the game showed and has sent it every event it had.
// A test that has sent input waits for a line from after that input, the
// game's own word that it has taken it and shown what came of it, instead
// of watching the clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace dealwise::test {

struct WaitLine {
  int64_t ns = 0;       // the steady clock when the game began to wait
  int timeout_ms = -1;  // when the wait wakes by itself; -1: only for input
  bool shown = false;   // no changed screen is waiting for its frame
};

// The steady clock as the game's logs note it (both are the system's
// monotonic clock).
inline int64_t SteadyNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

inline std::vector<WaitLine> ReadWaitLog(const std::string& path) {
  std::vector<WaitLine> lines;
  std::istringstream in(ReadFileBytes(path));
  WaitLine line;
  std::string screen;
  while (in >> line.ns >> line.timeout_ms >> screen) {
    line.shown = screen == "shown";
    lines.push_back(line);
  }
  return lines;
}

// Waits for the first line from `since_ns` on that says the game waits with
// its screen shown, and `also` holds for. Nothing when the game ended first
// or `limit` (there only to catch a hang) ran out.
template <typename Also>
std::optional<WaitLine> WaitForShownWait(const std::string& path, int64_t since_ns,
                                         ChildProcess& game, std::chrono::milliseconds limit,
                                         Also&& also) {
  constexpr auto kLook = std::chrono::milliseconds(2);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    for (const WaitLine& line : ReadWaitLog(path)) {
      if (line.ns >= since_ns && line.shown && also(line)) return line;
    }
    if (!game.Running() || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kLook);
  }
}

inline std::optional<WaitLine> WaitForShownWait(const std::string& path, int64_t since_ns,
                                                ChildProcess& game,
                                                std::chrono::milliseconds limit) {
  return WaitForShownWait(path, since_ns, game, limit, [](const WaitLine&) { return true; });
}

}  // namespace dealwise::test
