// The folders the game looks for its deck in.
#pragma once

#include <string>
#include <vector>

namespace dealwise {

// In order, each folder once: the current folder (given as ""), so that a
// deck there wins; the installed deck's folder as seen from the running
// program's own folder, so that a moved installation still finds it; the
// folder the build was configured to install the deck to.
std::vector<std::string> DeckFolders();

// The folders as a message names them: the current folder by its full name.
std::string DescribeDeckFolders(const std::vector<std::string>& folders);

}  // namespace dealwise
