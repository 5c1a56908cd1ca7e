// The table: drawn once, then painted over part by part.
#pragma once

#include <cstdint>

namespace dealwise {

void DrawTable();
void DrawPayoffLabels(int16_t x);
void DrawPayoffColumn(int16_t show_header, int16_t x, int16_t width, int16_t top,
                      int16_t face_colour);

}  // namespace dealwise
