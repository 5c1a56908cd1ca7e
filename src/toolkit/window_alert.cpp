// The red box that tells the player a window could not be opened.
#include "platform/graph/graph.h"
#include "toolkit/panels.h"
#include "toolkit/sound_cues.h"
#include "toolkit/text_utils.h"
#include "toolkit/window_slots.h"
#include "toolkit/window_stack.h"

namespace dealwise {

void WindowAlert(int16_t kind) {
  constexpr int16_t kX1 = 250, kY1 = 150, kX2 = 400, kY2 = 180;

  ErrorChirp();
  WindowFailed = 1;
  const uint16_t size = ImageSize(kX1, kY1, kX2, kY2);
  if (!SavedCopyFits(size)) {
    // Without a copy the box could never be taken off the screen again, so
    // the chirp alone reports the refusal; the slot it would have used is
    // given back as its closing would have.
    --WindowCount;
    return;
  }
  SaveUnderSlot(kX1, kY1, kX2, kY2, size);
  SetFillStyle(SolidFill, Red);
  Bar(kX1, kY1, kX2, kY2);
  DrawPanel(kX1, kY1, kX2 - kX1, kY2 - kY1, 5, DarkGray, White, Red);
  SetColor(White);
  SetTextStyle(DefaultFont, HorizDir, 0);
  OutTextXY(257, 157, kind == 1 ? "Not enough memory." : "Maximum 5 Windows.");
  SetColor(Yellow);
  OutTextXY(257, 167, "Press any key ....");
  WaitKey();
  CloseWindow();
}

}  // namespace dealwise
