// The window stack's table, shared by opening, closing and the alert.
#pragma once

#include <cstdint>

#include "rules/one_based_array.h"

namespace dealwise {

struct WindowSlot {
  void* SavedImage = nullptr;  // the screen under the window, GetImage layout
  uint16_t ImageBytes = 0;     // the size the block was obtained (and is released) with
  int16_t WindowX = 0;         // where SavedImage goes back
  int16_t WindowY = 0;
};

// Slots 1..5 serve windows; slot 6 only the alert that refuses a sixth.
inline constexpr int16_t kMaxWindows = 5;
extern OneBasedArray<WindowSlot, kMaxWindows + 1> WindowSlots;

// Can a saved copy of this many bytes be obtained? Strictly less than the
// largest free block, and under one 64000-byte block.
bool SavedCopyFits(uint16_t size);

// Copies the rectangle into a new block for slot WindowCount.
void SaveUnderSlot(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t size);

}  // namespace dealwise
