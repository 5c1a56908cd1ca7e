// The picture table and the heap blocks behind it.
#include "cards/card_images.h"

#include "platform/runtime.h"

namespace dealwise {

std::array<uint8_t*, 53> CardImages{};
int16_t LastCardImage = 0;

void AllocateCardImages(int16_t last) {
  for (int16_t code = 0; code <= last; ++code) {
    CardImages[code] = static_cast<uint8_t*>(GetMem(kCardImageBytes));
  }
  LastCardImage = last;
}

// A table with LastCardImage 0 owns nothing: either nothing was loaded, or
// the pictures came from somewhere other than the heap.
void FreeCardImages() {
  if (LastCardImage != 0) {
    for (int16_t code = 0; code <= LastCardImage; ++code) {
      FreeMem(CardImages[code], kCardImageBytes);
      CardImages[code] = nullptr;
    }
  }
  LastCardImage = 0;
}

}  // namespace dealwise
