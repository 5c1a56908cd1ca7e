// The loading display: the arc of cards that shows how far the file has been
// read, the tone of each step, the caption and the logo inside the arc.
#pragma once

#include <cstdint>

namespace dealwise {

// The heights of the arc. Odd steps move a, even steps move b, and y is the
// one moved last: the pitch of the step's tone and the height at which the
// next step paints. Each pass starts from these values.
struct ProgressArc {
  int16_t y = 230;
  int16_t a = 230;
  int16_t b = 243;
};

// Moves the arc on by step k: the two sides close in on the top of the arc
// and then open out again.
void AdvanceArc(ProgressArc& arc, int32_t step);
// The step's tone, at 15 times the height: only with the sound on, and
// without it no pause either.
void SoundArcTone(const ProgressArc& arc);

void ShowLoadingCaption();
void RemoveLoadingCaption();
// The logo in the middle of the arc, over its black shadow.
void DrawLoadingLogo();

}  // namespace dealwise
