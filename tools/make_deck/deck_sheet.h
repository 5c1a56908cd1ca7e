// The whole deck on one picture, to look at: the back above the four suits,
// thirteen cards a row from ace to king, on the table's light blue.
#pragma once

#include <string>
#include <vector>

#include "deck_images.h"

namespace dealwise::deck {

// The pictures are taken back from the records with PutImage, so the sheet
// shows exactly what the game will paint. False, with *error, on failure.
bool WriteDeckSheet(const std::string& path, const std::vector<CardRecord>& records,
                    std::string* error);

}  // namespace dealwise::deck
