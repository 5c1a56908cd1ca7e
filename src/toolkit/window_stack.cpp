// Opening and closing pop-up windows over the screen, and the red box that
// tells the player a window could not be opened.
#include "toolkit/window_stack.h"

#include "platform/graph/graph.h"
#include "platform/runtime.h"
#include "toolkit/panels.h"
#include "toolkit/sound_cues.h"
#include "toolkit/wait_key.h"
#include "toolkit/window_slots.h"

namespace dealwise {

int16_t WindowCount = 0;
int16_t WindowFailed = 0;
OneBasedArray<WindowSlot, kMaxWindows + 1> WindowSlots;

namespace {

constexpr uint16_t kLargestBlock = 64000;  // one block of the original heap

}  // namespace

bool SavedCopyFits(uint16_t size) { return int32_t{size} < MaxAvail() && size < kLargestBlock; }

void SaveUnderSlot(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t size) {
  WindowSlot& slot = WindowSlots[static_cast<std::size_t>(WindowCount)];
  slot.SavedImage = GetMem(size);
  slot.ImageBytes = size;
  GetImage(x1, y1, x2, y2, slot.SavedImage);
  slot.WindowX = x1;
  slot.WindowY = y1;
}

void OpenWindow(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t bevel,
                int16_t top_left_colour, int16_t bottom_right_colour, int16_t face_colour) {
  WindowFailed = 0;
  ++WindowCount;
  if (WindowCount > kMaxWindows) {
    WindowAlert(2);
    return;
  }
  const uint16_t size = ImageSize(x1, y1, x2, y2);
  if (!SavedCopyFits(size)) {
    WindowAlert(1);
    return;
  }
  SaveUnderSlot(x1, y1, x2, y2, size);
  SetFillStyle(SolidFill, static_cast<uint16_t>(face_colour));
  Bar(x1, y1, x2, y2);
  DrawPanel(x1, y1, static_cast<int16_t>(x2 - x1), static_cast<int16_t>(y2 - y1), bevel,
            top_left_colour, bottom_right_colour, face_colour);
}

void CloseWindow() {
  // Closing with nothing open is a caller's mistake; leave the screen and the
  // heap alone rather than touch a slot that holds nothing.
  if (WindowCount < 1) return;
  WindowSlot& slot = WindowSlots[static_cast<std::size_t>(WindowCount)];
  PutImage(slot.WindowX, slot.WindowY, slot.SavedImage, CopyPut);
  FreeMem(slot.SavedImage, slot.ImageBytes);
  slot = WindowSlot{};
  --WindowCount;
}

// The red box that tells the player a window could not be opened.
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
