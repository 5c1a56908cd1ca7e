// Painting one card on the table, and releasing the pictures at the end.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace dealwise {

// Puts the picture of code at (x, y), then the deal click and the deal pause.
void PaintCard(int16_t x, int16_t y, CardCode code);
// Frees the card pictures and shuts down; does not return.
[[noreturn]] void ReleaseCardImages();

}  // namespace dealwise
