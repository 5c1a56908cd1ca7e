// Painting a card on the table, and the way out that gives the pictures back.
#include "cards/card_painting.h"

#include "cards/card_images.h"
#include "platform/console.h"
#include "platform/graph/graph.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/sound_cues.h"

namespace dealwise {

// The click and the pause give the deal its rhythm, one card at a time.
void PaintCard(int16_t x, int16_t y, CardCode code) {
  // at() stops a code outside 0..52 before it can read past the table.
  PutImage(x, y, CardImages.at(static_cast<std::size_t>(code)), CopyPut);
  DealClick();
  if (DealPause) Delay(static_cast<uint16_t>(DealDelay));
}

void ReleaseCardImages() {
  FreeCardImages();
  ShutDown();
}

}  // namespace dealwise
