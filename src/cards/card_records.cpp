// Reading the card image file's records, each checked before it is used.
#include "cards/card_file.h"
#include "cards/card_images.h"

namespace dealwise {

namespace {

constexpr uint16_t kCardSideMinusOne = 80;  // the header gives 81 pixels as 80

uint16_t LittleEndian16(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

}  // namespace

RecordCheck ReadCardRecord(std::FILE* file, uint8_t* buffer) {
  const std::size_t got = std::fread(buffer, 1, kCardImageBytes, file);
  if (got != static_cast<std::size_t>(kCardImageBytes)) {
    return std::ferror(file) ? RecordCheck::Unreadable : RecordCheck::Short;
  }
  return CheckCardHeader(buffer);
}

RecordCheck CheckCardHeader(const uint8_t* record) {
  const bool square = LittleEndian16(record) == kCardSideMinusOne &&
                      LittleEndian16(record + 2) == kCardSideMinusOne;
  return square ? RecordCheck::Whole : RecordCheck::WrongSize;
}

}  // namespace dealwise
