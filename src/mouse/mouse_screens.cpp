#include "mouse/mouse_screens.h"

#include "mouse/pointer.h"
#include "platform/graph/graph.h"

namespace dealwise {

int16_t ActiveEntryAt(const MouseScreen& screen, int16_t x, int16_t y) {
  const int16_t h = HitTest(x, y, screen.count, screen.table);
  return h != 0 && screen.first_active <= h && h <= screen.last_active ? h : int16_t{0};
}

int16_t PointerShapeAt(const MouseScreen& screen, int16_t x, int16_t y) {
  return ActiveEntryAt(screen, x, y) != 0 ? kPointingHand : kOpenHand;
}

const MouseScreen TitleScreenMouse = {CommandHotSpots, 16, 1, 3, {510, 597, 30, 110, 528, 42}};

const MouseScreen HelpWindowMouse = {HelpHotSpots, 3, 1, 3, {395, 420, 20, 110, 412, 96}};

const MouseScreen BetPromptMouse = {CommandHotSpots, 16, 4, 13, {10, 163, 36, 82, 156, 50}};

const MouseScreen EditorMouse = {CommandHotSpots, 16, 14, 15, {250, 387, 310, 332, 280, 320}};

const MouseScreen HoldSelectionMouse = {HoldHotSpots,
                                        17,
                                        1,
                                        17,
                                        {0, platform::kScreenWidth - kPointerWidth, 0,
                                         platform::kScreenHeight - kPointerHeight, 105, 275}};

}  // namespace dealwise
