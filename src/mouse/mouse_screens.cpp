/*
 * The constant tables that set up pointer placement and polling: each place lists min x, max x,
 * min y, max y, then the start point.
 */
#include "mouse/mouse_screens.h"

#include "mouse/pointer.h"
#include "platform/graph/graph.h"

namespace dealwise {

const MouseScreen TitleScreenMouse = {CommandHotSpots, 16, 1, 3, {510, 597, 30, 110, 528, 42}};

const MouseScreen HelpWindowMouse = {HelpHotSpots, 3, 1, 3, {395, 420, 20, 110, 412, 96}};

const MouseScreen BetPromptMouse = {CommandHotSpots, 16, 4, 13, {10, 163, 36, 82, 156, 50}};

const MouseScreen EditorMouse = {CommandHotSpots, 16, 14, 15, {250, 387, 310, 332, 280, 320}};

// The limits bound the top-left corner, so the shape's size is taken off the screen's.
const MouseScreen HoldSelectionMouse = {HoldHotSpots,
                                        17,
                                        1,
                                        17,
                                        {0, platform::kScreenWidth - kPointerWidth, 0,
                                         platform::kScreenHeight - kPointerHeight, 105, 275}};

}  // namespace dealwise
