/*
 * Frees each kind of held block only when its own marker shows that it exists, and adds up the
 * blocks on the way.
 */
#include "screens/cut_off_release.h"

#include "cards/card_images.h"
#include "mouse/pointer.h"
#include "platform/runtime.h"
#include "toolkit/window_slots.h"

namespace dealwise {

int16_t CutOffReleases = 0;

void ReleaseWhatIsHeld() {
  int16_t released = 0;
  if (PointerSave != nullptr) {
    FreePointerSave();
    ++released;
  }
  if (LastCardImage != 0) {
    // A LastCardImage of 52 counts as 53 blocks.
    released = static_cast<int16_t>(released + LastCardImage + 1);
    FreeCardImages();
  }
  for (WindowSlot& slot : WindowSlots) {
    if (slot.SavedImage == nullptr) continue;
    FreeMem(slot.SavedImage, slot.ImageBytes);
    slot = WindowSlot{};
    ++released;
  }
  CutOffReleases = released;
}

}  // namespace dealwise
