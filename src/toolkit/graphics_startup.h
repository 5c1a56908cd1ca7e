// Entering the graphics mode, the fatal start-up messages, and the way out.
#pragma once

#include <cstdint>
#include <string>

namespace dealwise {

extern int16_t ScreenMaxX;  // 639 once graphics is on
extern int16_t ScreenMaxY;  // 349

void StartGraphics();
[[noreturn]] void FatalGraphicsError(const std::string& name);
[[noreturn]] void ShutDown();
void ClearScreenTo(int16_t colour);

}  // namespace dealwise
