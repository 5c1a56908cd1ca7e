// Timings taken inside this process, in the real window backend on the
// display named by $DISPLAY: how far Delay(75) overshoots, and how long the
// deal of five cards takes with the sound on.
#pragma once

#include <string>
#include <vector>

namespace dealwise::bench {

struct WindowTimings {
  std::vector<double> delay_error_ms;  // measured length of Delay(75) less 75 ms
  std::vector<double> deal_ms;         // one DealHand each
  int exit_code = 0;                   // of the session they ran in
};

// Runs the measurements in one window session; deck_dir holds cardimg.dat.
WindowTimings MeasureInWindow(int delays, int deals, const std::string& deck_dir);

}  // namespace dealwise::bench
