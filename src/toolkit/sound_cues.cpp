// The stepped speaker tone and the fixed cues built from it.
#include "toolkit/sound_cues.h"

#include "platform/console.h"
#include "rules/game_state.h"

namespace dealwise {

void ToneSweep(int16_t start_hz, int16_t step_ms, int16_t count, int16_t step_hz) {
  int16_t freq_hz = start_hz;
  // The pitch changes without a gap between steps; silence comes once at the end.
  for (int16_t step = 1; step <= count; ++step) {
    Sound(static_cast<uint16_t>(freq_hz));
    Delay(static_cast<uint16_t>(step_ms));
    freq_hz = static_cast<int16_t>(freq_hz + step_hz);
  }
  NoSound();
}

void ErrorChirp() {
  Sound(2000);
  Delay(25);
  Sound(1000);
  Delay(25);
  NoSound();
}

void ErrorBeep() { ToneSweep(500, 5, 5, -100); }

void CountTick() {
  if (SoundOn) ToneSweep(700, 10, 2, 700);
}

void HoldClick() {
  if (SoundOn) ToneSweep(1500, 15, 1, 0);
}

void DealClick() {
  if (SoundOn) ToneSweep(150, 10, 5, 40);
}

}  // namespace dealwise
