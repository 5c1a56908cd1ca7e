// What the console, mouse driver and video calls need from a backend: the real
// window (SDL) or the headless one with a virtual clock and scripted input.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/options.h"

namespace dealwise::platform {

// One keystroke as the keyboard buffer holds it: ch 0 marks an extended key.
struct KeyStroke {
  uint8_t ch = 0;
  uint8_t scan = 0;
};

// Mouse buttons as bits of the driver's status word.
inline constexpr int16_t kLeftButton = 1;
inline constexpr int16_t kRightButton = 2;
inline constexpr int16_t kMiddleButton = 4;

struct MouseSample {
  int16_t x = 0;  // screen pixels, not yet clamped to the driver's limits
  int16_t y = 0;
  int16_t buttons = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool OpenVideo() = 0;
  virtual void CloseVideo() = 0;

  // True when a keystroke is waiting. Shows the screen if it changed; when
  // nothing is new it waits briefly for an event so that polling loops do not
  // spin a core.
  virtual bool KeyWaiting() = 0;
  // Waits for the next keystroke and removes it.
  virtual KeyStroke TakeKey() = 0;

  virtual bool HasMouse() const = 0;
  virtual MouseSample ReadMouse() = 0;
  virtual void WarpMouse(int16_t x, int16_t y) = 0;

  virtual void Sound(uint16_t freq_hz) = 0;
  virtual void NoSound() = 0;
  virtual void Delay(uint16_t delay_ms) = 0;

  // Hundredths of a second since midnight.
  virtual uint32_t TimeOfDayCs() = 0;
  // Milliseconds since the run started (virtual time headless), for the trace.
  virtual uint64_t ElapsedMs() = 0;
};

}  // namespace dealwise::platform
