// The pieces of the loading display.
#include "cards/loading_display.h"

#include "platform/console.h"
#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/panels.h"

namespace dealwise {

namespace {

constexpr int32_t kTopStep = 26;  // the arc rises until this step, then falls
constexpr int16_t kHzPerPixel = 15;
constexpr uint16_t kToneMs = 7;

}  // namespace

void AdvanceArc(ProgressArc& arc, int32_t step) {
  if (step % 2 == 1) {
    arc.a = static_cast<int16_t>(arc.a + step - kTopStep);
    arc.y = arc.a;
  } else {
    arc.b = static_cast<int16_t>(arc.b + step - kTopStep);
    arc.y = arc.b;
  }
}

void SoundArcTone(const ProgressArc& arc) {
  if (!SoundOn) return;
  Sound(static_cast<uint16_t>(arc.y * kHzPerPixel));
  Delay(kToneMs);
  NoSound();
}

void ShowLoadingCaption() {
  SetColor(White);
  OutTextXY(10, 10, "Loading Deck from Disk to Memory");
}

// The fill is still the light blue of the background.
void RemoveLoadingCaption() { Bar(1, 1, 300, 20); }

void DrawLoadingLogo() {
  const int16_t middle = static_cast<int16_t>(ScreenMaxX / 2);
  DrawLogo(static_cast<int16_t>(middle - 26), 205, 6, Black, Black);
  DrawLogo(static_cast<int16_t>(middle - 36), 200, 6, Yellow, Red);
}

}  // namespace dealwise
