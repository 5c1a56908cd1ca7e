// The card image file on disk: finding it, and reading its records one at a
// time with a check of each.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace dealwise {

struct CardFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using CardFile = std::unique_ptr<std::FILE, CardFileCloser>;

// The card file as found under "cardimg.dat" or "CARDIMG.DAT" (as a copy from
// an old disk may be called), opened once for reading; the loader reads it
// through that same open.
struct FoundCardFile {
  std::string name;         // the name found, or the one that is there but unreadable
  std::string folder;       // where it was found; empty for the current folder
  CardFile file;            // null when neither name could be opened
  bool unreadable = false;  // a file of that name is there but cannot be read
};
// Looks in each folder in turn ("" is the current folder); the first that
// holds a file of either name gives it.
FoundCardFile FindCardFile(const std::vector<std::string>& folders);
// The same in the game's own folders (DeckFolders).
FoundCardFile FindCardFile();
// Every path FindCardFile() may take the deck from, found there or not.
std::vector<std::string> CardFilePlaces();

enum class RecordCheck {
  Whole,       // all kCardImageBytes read, and the picture is 81 x 81
  Short,       // the file ended before the record did
  Unreadable,  // the system could not read the file
  WrongSize,   // the record does not hold an 81 x 81 picture
};

// Reads the next record into buffer (kCardImageBytes) and checks it. Only a
// Whole record may be painted.
RecordCheck ReadCardRecord(std::FILE* file, uint8_t* buffer);

// The header of an image record: width - 1 and height - 1, both 80 for a card.
RecordCheck CheckCardHeader(const uint8_t* record);

}  // namespace dealwise
