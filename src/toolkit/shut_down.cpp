// The one orderly way out of the game.
#include "platform/console.h"
#include "platform/runtime.h"
#include "platform/video.h"
#include "toolkit/graphics_startup.h"

namespace dealwise {

void ShutDown() {
  CloseGraph();
  ClrScr();
  Halt(0);
}

}  // namespace dealwise
