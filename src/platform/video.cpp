// Entering and leaving the graphics mode through the backend.
#include "platform/video.h"

#include "platform/graph/graph.h"
#include "platform/session_parts.h"

namespace dealwise {

namespace {

// The autodetect request of the old kernel: it finds the EGA's high mode.
constexpr int16_t kDetect = 0;

}  // namespace

void InitGraph(int16_t& driver, int16_t& mode, const std::string& /*path: drivers are built in*/) {
  platform::SessionParts& parts = platform::ActiveParts();
  if (driver == kDetect) {
    driver = EGA;
    mode = EGAHi;
  }
  // The one mode there is; any other request finds no such hardware.
  if (driver != EGA || mode != EGAHi) {
    parts.graph_result = grNotDetected;
    return;
  }
  if (!parts.video_open) parts.video_open = parts.backend->OpenVideo();
  if (!parts.video_open) {
    parts.graph_result = grNotDetected;
    return;
  }
  platform::ResetGraphicsKernel();
  parts.graph_result = grOk;
}

int16_t GraphResult() {
  platform::SessionParts& parts = platform::ActiveParts();
  const int16_t result = parts.graph_result;
  parts.graph_result = grOk;
  return result;
}

void CloseGraph() {
  platform::SessionParts& parts = platform::ActiveParts();
  if (parts.video_open) parts.backend->CloseVideo();
  parts.video_open = false;
}

}  // namespace dealwise
