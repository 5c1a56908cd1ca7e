// Opening and closing pop-up windows over the screen.
#include "toolkit/window_stack.h"

#include "platform/graph/graph.h"
#include "platform/runtime.h"
#include "toolkit/panels.h"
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

}  // namespace dealwise
