// Finding the card image file and reading its records.
#include "cards/card_file.h"

#include <stdio.h>

#include "cards/card_images.h"
#include "toolkit/file_exists.h"

namespace dealwise {

namespace {

constexpr uint16_t kCardSideMinusOne = 80;  // the header gives 81 pixels as 80

// Low byte first: 80 and 0 give 80, 0 and 1 give 256.
uint16_t LittleEndian16(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

}  // namespace

FoundCardFile FindCardFile() {
  FoundCardFile found;
  for (const char* name : {"cardimg.dat", "CARDIMG.DAT"}) {
    platform::OpenedFile opened = OpenExistingFile(name);
    if (opened.kind == platform::FileKind::Regular) {
      found.file = CardFile(::fdopen(opened.fd.get(), "rb"));
      // The stream now owns the descriptor and closes it, so opened must let go or it would be
      // closed twice.
      if (found.file) opened.fd.Release();
      found.name = name;
      found.unreadable = !found.file;
      return found;
    }
    // Something that is there but not a regular file is noted, and the search goes on to the other
    // name. The first such name is kept for the message.
    if (opened.kind != platform::FileKind::Missing && !found.unreadable) {
      found.name = name;
      found.unreadable = true;
    }
  }
  return found;
}

RecordCheck ReadCardRecord(std::FILE* file, uint8_t* buffer) {
  const std::size_t got = std::fread(buffer, 1, kCardImageBytes, file);
  if (got != static_cast<std::size_t>(kCardImageBytes)) {
    // A partial read is Short only if the stream shows no error.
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
