/*
 * Builds the ordered list of folders to search for the deck, and turns such a list into text for a
 * message. Both functions rely on an empty string standing for the current folder, which is
 * resolved to a full name only when the text is made.
 */
#include "cards/deck_places.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/executable_folder.h"

namespace dealwise {

namespace fs = std::filesystem;

namespace {

// The installed deck's folders, given by the build that installs it, each
// once; the web page's build gives none, and its deck is in its current
// folder.
void AddInstalledFolders([[maybe_unused]] std::vector<std::string>& folders) {
#if defined(DEALWISE_DECK_FROM_PROGRAM) && defined(DEALWISE_DECK_FOLDER)
  const auto add = [&folders](const fs::path& folder) {
    // Duplicates are found by comparing text, so spellings are evened out first:
    // /opt/g/bin/../share/ becomes /opt/g/share/ and then loses its trailing slash, while a bare
    // root stays as it is.
    fs::path name = folder.lexically_normal();
    if (!name.has_filename() && name.has_parent_path() && name != name.root_path()) {
      name = name.parent_path();
    }
    if (std::find(folders.begin(), folders.end(), name.string()) == folders.end()) {
      folders.push_back(name.string());
    }
  };
  const std::string program_folder = platform::ExecutableFolder();
  if (!program_folder.empty()) add(fs::path(program_folder) / DEALWISE_DECK_FROM_PROGRAM);
  add(DEALWISE_DECK_FOLDER);
#endif
}

}  // namespace

std::vector<std::string> DeckFolders() {
  std::vector<std::string> folders = {""};
  AddInstalledFolders(folders);
  return folders;
}

std::string DescribeDeckFolders(const std::vector<std::string>& folders) {
  std::string text;
  for (const std::string& folder : folders) {
    if (!text.empty()) text += ", ";
    if (!folder.empty()) {
      text += folder;
      continue;
    }
    std::error_code error;
    // With the error code passed in, a failed lookup gives the plain wording instead of an
    // exception.
    const fs::path current = fs::current_path(error);
    text += error ? std::string("the current folder") : current.string() + " (the current folder)";
  }
  return text;
}

}  // namespace dealwise
