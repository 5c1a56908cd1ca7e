// A stand-in for the game while its screens are being written: it enters
// graphics, paints the screen light blue and waits for Esc.
#include "platform/console.h"
#include "platform/graph/graph.h"
#include "platform/runtime.h"
#include "platform/session.h"
#include "platform/video.h"

namespace {

constexpr uint8_t kEsc = 27;

void Body() {
  int16_t driver = dealwise::EGA;
  int16_t mode = dealwise::EGAHi;
  dealwise::InitGraph(driver, mode, "");
  if (dealwise::GraphResult() != dealwise::grOk) {
    dealwise::WriteConsoleLine("Graphics error: Must have EGA/VGA capability to display Graph.");
    dealwise::Halt(1);
  }
  dealwise::SetFillStyle(dealwise::SolidFill, dealwise::LightBlue);
  dealwise::Bar(0, 0, dealwise::GetMaxX(), dealwise::GetMaxY());
  while (dealwise::ReadKey() != kEsc) {
  }
  dealwise::CloseGraph();
}

}  // namespace

int main(int argc, char** argv) { return dealwise::platform::RunProgram(argc, argv, Body); }
