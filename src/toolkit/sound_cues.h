// The speaker cues every screen shares, so that no screen repeats their numbers.
#pragma once

#include <cstdint>

namespace dealwise {

void ToneSweep(int16_t start_hz, int16_t step_ms, int16_t count, int16_t step_hz);
void ErrorChirp();  // the alert's two tones, always

void ErrorBeep();  // a key or click that is not accepted; sounds whatever SoundOn says
void CountTick();  // one step of a number counting up
void HoldClick();  // a card's hold mark changes
void DealClick();  // a card is painted

}  // namespace dealwise
