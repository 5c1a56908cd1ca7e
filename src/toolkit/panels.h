// Bevelled panels, key caps, the logo mark and the signature banner.
#pragma once

#include <cstdint>
#include <string>

namespace dealwise {

void DrawPanel(int16_t x, int16_t y, int16_t width, int16_t height, int16_t bevel,
               int16_t top_left_colour, int16_t bottom_right_colour, int16_t face_colour);
void DrawKeyCap(int16_t x, int16_t y, int16_t bevel, int16_t top_left_colour,
                int16_t bottom_right_colour, int16_t face_colour, int16_t text_colour,
                const std::string& caption);
void DrawLogo(int16_t x, int16_t y, int16_t scale, int16_t line_colour, int16_t fill_colour);
void DrawBanner(int16_t x, int16_t y, const std::string& caption);

}  // namespace dealwise
