// Loading the card pictures from the card image file, with the loading display.
#pragma once

#include <cstdint>

namespace dealwise {

// Loads codes 0..count with the loading display; ends the program on failure.
void LoadCardImages(int32_t count);

}  // namespace dealwise
