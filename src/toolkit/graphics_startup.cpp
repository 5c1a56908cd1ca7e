// Entering the 640 x 350 sixteen-colour mode, the messages when it cannot be,
// clearing the screen, and the one orderly way out of the game.
#include "toolkit/graphics_startup.h"

#include "platform/console.h"
#include "platform/graph/graph.h"
#include "platform/runtime.h"
#include "platform/video.h"

namespace dealwise {

int16_t ScreenMaxX = 0;
int16_t ScreenMaxY = 0;

namespace {

// The request handed to InitGraph, kept as variables because InitGraph may
// write back what it detected.
int16_t GraphDriver = 0;
int16_t GraphMode = 0;
int16_t GraphError = 0;

}  // namespace

void FatalGraphicsError(const std::string& name) {
  WriteConsoleLine(name + "Must have VGA/EGA Capability to show Graph. ");
  Halt(1);
}

void StartGraphics() {
  if (RegisterBGIdriver(EgaVgaDriverImage) < 0) FatalGraphicsError("EGA/VGA");
  if (RegisterBGIfont(SmallFontImage) < 0) FatalGraphicsError("Small");
  // Console text already goes through the platform's own output, never to
  // video memory, so there is no direct-write mode to switch off here.
  GraphDriver = EGA;
  GraphMode = EGAHi;
  InitGraph(GraphDriver, GraphMode, "");
  GraphError = GraphResult();
  if (GraphError != grOk) {
    WriteConsoleLine("Graphics error: Must have EGA/VGA capability to display Graph.");
    Halt(1);
  }
  ScreenMaxX = GetMaxX();
  ScreenMaxY = GetMaxY();
}

// Paints the whole screen in one colour; the solid fill stays selected.
void ClearScreenTo(int16_t colour) {
  SetFillStyle(SolidFill, static_cast<uint16_t>(colour));
  Bar(0, 0, ScreenMaxX, ScreenMaxY);
}

// The one orderly way out of the game.
void ShutDown() {
  CloseGraph();
  ClrScr();
  Halt(0);
}

}  // namespace dealwise
