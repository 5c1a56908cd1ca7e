/*
 * Draws the cards one after another at the same place on the kernel's surface, copying each into
 * its record before the next covers it.
 */
#include "deck_images.h"

#include <stdexcept>
#include <string>

#include "card_back.h"
#include "card_face.h"
#include "card_geometry.h"
#include "platform/graph/graph.h"

namespace dealwise::deck {

void DrawCard(int16_t code) {
  if (code == 0) {
    DrawCardBack();
  } else {
    DrawCardFace(FaceOf(code));
  }
}

std::vector<CardRecord> DrawDeck() {
  const int16_t x1 = ScreenX(0), y1 = ScreenY(0);
  const int16_t x2 = ScreenX(kCardLast), y2 = ScreenY(kCardLast);
  // GetImage is given only a pointer, not the room behind it, so the size must match before any
  // record is filled.
  if (ImageSize(x1, y1, x2, y2) != kRecordBytes) {
    throw std::logic_error("the kernel's card image is " +
                           std::to_string(ImageSize(x1, y1, x2, y2)) + " bytes, not " +
                           std::to_string(kRecordBytes));
  }
  platform::ResetGraphicsKernel();
  std::vector<CardRecord> records(kDeckRecords);
  for (int16_t code = 0; code < kDeckRecords; ++code) {
    DrawCard(code);
    GetImage(x1, y1, x2, y2, records[code].data());
  }
  return records;
}

}  // namespace dealwise::deck
