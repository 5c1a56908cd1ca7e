// The timings window_bench takes inside a game process: Delay(75) and the
// five-card deal in a real window session of this build's platform layer.
// A program of its own, so that the benchmark can time another build of
// the game the same way (bench/build-reference builds it there too).
// Prints one line per measurement: its name, then the values in ms.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "window_timings.h"

namespace {

constexpr int kDelays = 200;
constexpr int kDeals = 10;

void PrintValues(const char* name, const std::vector<double>& values) {
  std::printf("%s", name);
  for (const double v : values) std::printf(" %.4f", v);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_probe DECK_FOLDER\n");
    return 2;
  }
  try {
    const dealwise::bench::WindowTimings t =
        dealwise::bench::MeasureInWindow(kDelays, kDeals, argv[1]);
    PrintValues("delay_overshoot_ms", t.delay_error_ms);
    PrintValues("deal_ms", t.deal_ms);
    std::printf("exit %d\n", t.exit_code);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window_probe: %s\n", e.what());
    return 1;
  }
}
