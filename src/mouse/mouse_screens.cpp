/*
 * Turns a pointer position into the entry a click would press and the shape to show there, using
 * the settings each screen keeps here. Shape and click go through the same lookup, so the pointing
 * hand appears exactly where a press is accepted.
 */
#include "mouse/mouse_screens.h"

#include "mouse/pointer.h"
#include "platform/graph/graph.h"

namespace dealwise {

// Screens share a table, so a hit alone is not enough: (520, 40) is entry 1, which the title
// screen accepts but the bet prompt, limited to 4..13, turns into 0.
int16_t ActiveEntryAt(const MouseScreen& screen, int16_t x, int16_t y) {
  const int16_t h = HitTest(x, y, screen.count, screen.table);
  return h != 0 && screen.first_active <= h && h <= screen.last_active ? h : int16_t{0};
}

int16_t PointerShapeAt(const MouseScreen& screen, int16_t x, int16_t y) {
  return ActiveEntryAt(screen, x, y) != 0 ? kPointingHand : kOpenHand;
}

const MouseScreen TitleScreenMouse = {
    .table = CommandHotSpots,
    .count = 16,
    .first_active = 1,
    .last_active = 3,
    .place = {
        .min_x = 510, .max_x = 597, .min_y = 30, .max_y = 110, .start_x = 528, .start_y = 42}};

const MouseScreen HelpWindowMouse = {
    .table = HelpHotSpots,
    .count = 3,
    .first_active = 1,
    .last_active = 3,
    .place = {
        .min_x = 395, .max_x = 420, .min_y = 20, .max_y = 110, .start_x = 412, .start_y = 96}};

// The limits still take in gaps between caps: x = 38 falls between 35 and 42 and yields 0.
const MouseScreen BetPromptMouse = {
    .table = CommandHotSpots,
    .count = 16,
    .first_active = 4,
    .last_active = 13,
    .place = {.min_x = 10, .max_x = 163, .min_y = 36, .max_y = 82, .start_x = 156, .start_y = 50}};

const MouseScreen EditorMouse = {
    .table = CommandHotSpots,
    .count = 16,
    .first_active = 14,
    .last_active = 15,
    .place = {
        .min_x = 250, .max_x = 387, .min_y = 310, .max_y = 332, .start_x = 280, .start_y = 320}};

// Limits bound the top-left pixel, hence the pointer's size is subtracted at the right and bottom.
const MouseScreen HoldSelectionMouse = {.table = HoldHotSpots,
                                        .count = 17,
                                        .first_active = 1,
                                        .last_active = 17,
                                        .place = {.min_x = 0,
                                                  .max_x = platform::kScreenWidth - kPointerWidth,
                                                  .min_y = 0,
                                                  .max_y = platform::kScreenHeight - kPointerHeight,
                                                  .start_x = 105,
                                                  .start_y = 275}};

}  // namespace dealwise
