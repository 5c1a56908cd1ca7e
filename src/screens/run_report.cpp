/*
 * Turns the run's counters and flags into pairs of name and text for the state report.
 * Registration passes on the function, not its result, so the values are those of the moment it is
 * called.
 */
#include "screens/run_report.h"

#include <string>

#include "cards/card_images.h"
#include "mouse/pointer.h"
#include "mouse/polling_loop.h"
#include "platform/heap_budget.h"
#include "platform/printer.h"
#include "rules/state_report.h"
#include "screens/cut_off_release.h"
#include "toolkit/window_stack.h"

namespace dealwise {

namespace {

StateReport RunReport() {
  // Accepts each number in its own type. The pointer is reduced to 1 or 0 first, because
  // std::to_string takes no pointers.
  const auto text = [](auto value) { return std::to_string(value); };
  return {
      {"WindowCount", text(WindowCount)},
      {"WindowFailed", text(WindowFailed)},
      {"MouseCommand", text(MouseCommand ? 1 : 0)},
      {"PointerX", text(PointerX)},
      {"PointerY", text(PointerY)},
      {"LastButtons", text(LastButtons)},
      {"PointerSaveHeld", text(PointerSave != nullptr ? 1 : 0)},
      {"LastCardImage", text(LastCardImage)},
      {"CutOffReleases", text(CutOffReleases)},
      {"HeapBlocksInUse", text(platform::HeapBlocksInUse())},
      {"HeapBytesInUse", text(platform::HeapBytesInUse())},
      {"PrintsGivenUp", text(PrintsGivenUp())},
  };
}

}  // namespace

void AddRunReport() { AddStateReportSection(RunReport); }

}  // namespace dealwise
