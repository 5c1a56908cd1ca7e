// Writing the card image file so that a failed run never leaves half a file.
#pragma once

#include <string>
#include <vector>

#include "deck_images.h"

namespace dealwise::deck {

// Writes the records one after another to a temporary file beside path and
// renames it to path. False, with a message in *error, when that fails; path
// is then as it was before and no temporary file is left.
bool WriteDeckFile(const std::string& path, const std::vector<CardRecord>& records,
                   std::string* error);

}  // namespace dealwise::deck
