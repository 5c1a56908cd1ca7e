#include "mouse/pointer.h"

#include <stdexcept>

#include "platform/graph/graph.h"
#include "platform/runtime.h"

namespace dealwise {

void* PointerSave = nullptr;
int16_t PointerX = 0;
int16_t PointerY = 0;
int16_t LastButtons = 0;

namespace {

// True while the save buffer holds the area under a pointer that is on the
// screen. Putting back a buffer that was never filled would paint whatever
// the heap held, so hiding or moving a pointer that is not shown only draws.
bool pointer_shown = false;

void SaveAndDraw(int16_t x, int16_t y, int16_t shape) {
  if (PointerSave == nullptr) {
    throw std::logic_error("the mouse pointer is drawn before its save buffer exists");
  }
  const PointerShape& pixels = PointerShapes[shape];
  GetImage(x, y, x + kPointerWidth - 1, y + kPointerHeight - 1, PointerSave);
  for (int16_t r = 0; r < kPointerHeight; ++r) {
    for (int16_t c = 0; c < kPointerWidth; ++c) {
      const uint8_t colour = pixels[r][c];
      if (colour != 0) PutPixel(x + c, y + r, colour);
    }
  }
  pointer_shown = true;
}

void PutBack(int16_t x, int16_t y) {
  if (pointer_shown) PutImage(x, y, PointerSave, CopyPut);
  pointer_shown = false;
}

}  // namespace

uint16_t PointerSaveSize() { return ImageSize(0, 0, kPointerWidth - 1, kPointerHeight - 1); }

void AllocatePointerSave() {
  if (PointerSave == nullptr) PointerSave = GetMem(PointerSaveSize());
  pointer_shown = false;
}

void FreePointerSave() {
  if (PointerSave != nullptr) FreeMem(PointerSave, PointerSaveSize());
  PointerSave = nullptr;
  pointer_shown = false;
}

void DrawPointer(int16_t x, int16_t y, int16_t shape) { SaveAndDraw(x, y, shape); }

void MovePointer(int16_t new_x, int16_t new_y, int16_t old_x, int16_t old_y, int16_t shape) {
  // Putting back before saving keeps pointer pixels out of the saved area,
  // also where the old and the new place overlap.
  PutBack(old_x, old_y);
  SaveAndDraw(new_x, new_y, shape);
}

void HidePointer(int16_t x, int16_t y) { PutBack(x, y); }

}  // namespace dealwise
