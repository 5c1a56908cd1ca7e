// What one run of the program owns, for the platform's own files: the console,
// video, run-time, printer and mouse-driver calls all reach it here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include "platform/backend.h"
#include "platform/graph/graph.h"
#include "platform/heap_budget.h"
#include "platform/options.h"
#include "platform/printer_channel.h"

namespace dealwise::platform {

// The mouse driver's own state: its limits and where it says the mouse is.
struct MouseDriverState {
  int16_t min_x = 0;
  int16_t max_x = kScreenWidth - 1;
  int16_t min_y = 0;
  int16_t max_y = kScreenHeight - 1;
  int16_t x = kScreenWidth / 2;  // a reset puts the mouse in the middle
  int16_t y = kScreenHeight / 2;
};

struct SessionParts {
  explicit SessionParts(Options run_options);

  Options options;
  std::unique_ptr<Backend> backend;
  HeapBudget heap;
  PrinterChannel printer;
  std::optional<uint8_t> held_scan;  // the second byte of an extended key ReadKey owes
  MouseDriverState mouse;
  std::mt19937 random;
  int16_t graph_result = 0;
  bool video_open = false;
};

// The running session's parts; throws std::logic_error outside a session.
SessionParts& ActiveParts();

}  // namespace dealwise::platform
