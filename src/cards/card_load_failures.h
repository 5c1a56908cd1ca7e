// The messages that end a start-up whose card pictures cannot be loaded.
// Each sounds the alert, waits for a key and ends the program with status 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/card_file.h"

namespace dealwise {

// need: the bytes the loader asked for.
[[noreturn]] void NotEnoughMemory(int32_t need);
// folders: every folder the deck was looked for in (DeckFolders).
[[noreturn]] void CardFileMissing(const std::vector<std::string>& folders);
// A file of the card file's name is there, but it is no file that can be
// read (a folder, a pipe, no permission).
[[noreturn]] void CardFileUnreadable(const std::string& name);
// The file named name could not be loaded: fault is what was wrong with
// record number record, of the count + 1 records the loader wanted.
[[noreturn]] void CardFileDamaged(const std::string& name, RecordCheck fault, int32_t record,
                                  int32_t count);

}  // namespace dealwise
