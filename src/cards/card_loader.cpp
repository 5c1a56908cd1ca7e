// Loading the card pictures from the card image file, with the loading display.
#include "cards/card_loader.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "cards/card_file.h"
#include "cards/card_images.h"
#include "cards/card_load_failures.h"
#include "cards/deck_places.h"
#include "cards/loading_display.h"
#include "platform/graph/graph.h"
#include "platform/runtime.h"
#include "toolkit/graphics_startup.h"

namespace dealwise {

namespace {

// Room for the pictures and ten pictures' worth more for what the game
// allocates after them.
constexpr int32_t kSpareImages = 10;

// Gives back every picture and stops with the message. Nothing unchecked is
// on the screen: the first pass paints only the back, checked when read.
[[noreturn]] void AbandonLoad(const std::string& name, RecordCheck fault, int32_t record,
                              int32_t count) {
  FreeCardImages();
  CardFileDamaged(name, fault, record, count);
}

// The first pass: every record is read and checked, and each step lays a
// card back from right to left. Only the back, already checked, is painted.
void ReadRecords(std::FILE* file, const std::string& name, int32_t count) {
  ProgressArc arc;
  for (int32_t k = 0; k <= count; ++k) {
    const RecordCheck check = ReadCardRecord(file, CardImages[k]);
    if (check != RecordCheck::Whole) AbandonLoad(name, check, k, count);
    if (k >= 1) PutImage(static_cast<int16_t>(535 - 10 * k), arc.y, CardImages[0], CopyPut);
    AdvanceArc(arc, k);
    SoundArcTone(arc);
  }
}

// The second pass lays the faces from left to right, each on the place of
// a back, so that no back stays visible.
void LayFaces(int32_t count) {
  ProgressArc arc;
  for (int32_t k = 0; k <= count; ++k) {
    if (k >= 1) PutImage(static_cast<int16_t>(15 + 10 * k), arc.y, CardImages[k], CopyPut);
    AdvanceArc(arc, k);
    SoundArcTone(arc);
  }
}

}  // namespace

void LoadCardImages(int32_t count) {
  if (count < 1 || count > kLastCardCode) {
    throw std::out_of_range("LoadCardImages: the picture table holds codes 0 to 52");
  }
  SetFillStyle(SolidFill, LightBlue);
  Bar(0, 0, ScreenMaxX, ScreenMaxY);

  // The test is against the largest free block, as every picture must fit.
  const int32_t need = (count + 1 + kSpareImages) * kCardImageBytes;
  if (!(MaxAvail() > need)) NotEnoughMemory(need);
  const std::vector<std::string> folders = DeckFolders();
  const FoundCardFile found = FindCardFile(folders);
  if (!found.file) {
    if (found.unreadable) CardFileUnreadable(found.name);
    CardFileMissing(folders);
  }

  AllocateCardImages(static_cast<int16_t>(count));
  ShowLoadingCaption();
  ReadRecords(found.file.get(), found.name, count);
  RemoveLoadingCaption();
  LayFaces(count);
  DrawLoadingLogo();
}

}  // namespace dealwise
