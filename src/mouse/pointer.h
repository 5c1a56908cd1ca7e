// The game's own mouse pointer: two 12 x 16 shapes drawn over the screen, with
// the area under the pointer kept so that it can be put back.
#pragma once

#include <array>
#include <cstdint>

#include "rules/one_based_array.h"

namespace dealwise {

inline constexpr int16_t kPointerWidth = 12;
inline constexpr int16_t kPointerHeight = 16;

// 16 rows of 16 colour indices, of which the first 12 of each row are used;
// 0 is transparent.
using PointerShape = std::array<std::array<uint8_t, 16>, 16>;

// 1 the open hand, 2 the hand pointing up and left with the finger tip at the
// top-left corner.
inline constexpr int16_t kOpenHand = 1;
inline constexpr int16_t kPointingHand = 2;
extern const OneBasedArray<PointerShape, 2> PointerShapes;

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
