// How one run of the program is set up: from the environment for the game,
// directly for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dealwise::platform {

enum class VideoKind { Window, Headless };

struct Options {
  VideoKind video = VideoKind::Window;      // DEALWISE_VIDEO=window|headless
  std::string input_path;                   // DEALWISE_INPUT (headless)
  std::optional<std::string> input_text;    // a script given directly (tests)
  std::optional<bool> mouse;                // DEALWISE_MOUSE; unset: window yes, headless no
  std::string snapshot_path;                // DEALWISE_SNAPSHOT
  std::string state_path;                   // DEALWISE_STATE
  std::string trace_path;                   // DEALWISE_TRACE
  bool keep_trace = false;                  // keep the trace in memory (tests)
  uint32_t heap_bytes = 450000;             // DEALWISE_HEAP
  uint32_t clock_start_cs = 12u * 360000u;  // DEALWISE_CLOCK, hundredths since midnight
  int scale = 0;                            // DEALWISE_SCALE; 0 picks a size that fits
  std::string renderer;  // DEALWISE_RENDERER: software, accelerated, or empty for the display's
  std::optional<std::string> printer_path;  // DEALWISE_PRINTER
  std::string wait_log_path;                // DEALWISE_WAIT_LOG (window): each wait for input
  std::vector<std::string> params;          // the command-line parameters
};

// Reads the DEALWISE_* variables; a malformed value throws std::invalid_argument
// with a message naming the variable.
Options OptionsFromEnvironment(int argc, char** argv);

// The same from any source of settings: lookup gives a variable's value, or
// nullopt when it is not set. An empty value counts as not set.
using SettingLookup = std::function<std::optional<std::string>(const std::string& name)>;
Options ParseOptions(const SettingLookup& lookup, std::vector<std::string> params);

}  // namespace dealwise::platform
