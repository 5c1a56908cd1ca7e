// Pop-up windows that save the screen under them and put it back on closing.
#pragma once

#include <cstdint>

namespace dealwise {

extern int16_t WindowCount;   // open windows, 0..5
extern int16_t WindowFailed;  // 1 when the last OpenWindow was refused

void OpenWindow(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t bevel,
                int16_t top_left_colour, int16_t bottom_right_colour, int16_t face_colour);
void CloseWindow();
void WindowAlert(int16_t kind);  // 1 not enough memory, otherwise too many windows

}  // namespace dealwise
