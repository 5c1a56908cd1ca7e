// The game's own mouse pointer: two 12 x 16 shapes drawn over the screen, with
// the area under the pointer kept so that it can be put back.
#pragma once

#include <cstdint>

#include "mouse/pointer_shapes.h"

namespace dealwise {

// The screen area under the pointer as a graphics-kernel image of
// ImageSize(0, 0, 11, 15) bytes; null until AllocatePointerSave.
extern void* PointerSave;
// Top-left corner of the pointer as last drawn: the pixel that is hit-tested.
extern int16_t PointerX;
extern int16_t PointerY;
// The button state the polling loop last saw.
extern int16_t LastButtons;

uint16_t PointerSaveSize();
// The title screen takes the buffer from the heap once; the main sequence
// gives it back at the end of the run.
void AllocatePointerSave();
void FreePointerSave();

// Saves the area at (x, y) and draws the shape there.
void DrawPointer(int16_t x, int16_t y, int16_t shape);
// Puts back the area saved at (old_x, old_y), then saves and draws at the new place.
void MovePointer(int16_t new_x, int16_t new_y, int16_t old_x, int16_t old_y, int16_t shape);
// Puts back the area saved at (x, y).
void HidePointer(int16_t x, int16_t y);

}  // namespace dealwise
