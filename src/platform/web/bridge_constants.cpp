// Writes the constants the page shares with the game as JavaScript, from the
// game's own headers, at build time: each is written once, in C++, and the
// page and the bridge cannot drift from it. Runs under Node.js (emscripten's
// NODERAWFS) while the page is built. Usage: bridge_constants OUT.js
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

#include "platform/backend.h"
#include "platform/graph/graph.h"
#include "platform/web/browser_bridge.h"
#include "platform/web/dom_keys.h"

namespace {

using namespace dealwise::platform;

struct Constant {
  const char* name;
  long value;
};

constexpr Constant kConstants[] = {
    {"NO_EVENT", kDwNoEvent},
    {"KEY", kDwKey},
    {"MOUSE_MOVE", kDwMouseMove},
    {"MOUSE_PRESS", kDwMousePress},
    {"MOUSE_RELEASE", kDwMouseRelease},
    {"VIEW_CHANGED", kDwViewChanged},
    {"LEAVE_TO_BROWSER", kDwLeaveToBrowser},
    {"TOGGLE_FULLSCREEN", kDwToggleFullscreen},
    {"SHIFT", kDomShift},
    {"CTRL", kDomCtrl},
    {"ALT", kDomAlt},
    {"META", kDomMeta},
    {"ALT_GRAPH", kDomAltGraph},
    {"LEFT_BUTTON", kLeftButton},
    {"RIGHT_BUTTON", kRightButton},
    {"MIDDLE_BUTTON", kMiddleButton},
    {"SCREEN_WIDTH", kScreenWidth},
    {"SCREEN_HEIGHT", kScreenHeight},
};

// DwEvent's fields by name, at their byte offsets.
#define DW_FIELD(name) \
  { #name, offsetof(DwEvent, name) }
struct Field {
  const char* name;
  size_t offset;
};
constexpr Field kEventFields[] = {
    DW_FIELD(key),         DW_FIELD(x),      DW_FIELD(y),       DW_FIELD(view_width),
    DW_FIELD(view_height), DW_FIELD(button), DW_FIELD(time_ms),
};
#undef DW_FIELD
// A field added to DwEvent is added above too.
static_assert(sizeof(DwEvent) == std::size(kEventFields) * sizeof(int32_t));

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bridge_constants OUT.js\n");
    return 2;
  }
  std::string text =
      "'use strict';\n"
      "// The constants the page shares with the game, written by the build from\n"
      "// the game's headers (src/platform/web/bridge_constants.cpp).\n"
      "const DW = Object.freeze({\n";
  for (const Constant& c : kConstants) {
    text += "  " + std::string(c.name) + ": " + std::to_string(c.value) + ",\n";
  }
  text += "  // The byte offset of each field of an event the game reads.\n";
  text += "  EVENT_FIELDS: Object.freeze({\n";
  for (const Field& f : kEventFields) {
    text += "    " + std::string(f.name) + ": " + std::to_string(f.offset) + ",\n";
  }
  text += "  }),\n});\n";
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fputs(text.c_str(), out) >= 0;
  if (std::fclose(out) != 0 || !written) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
