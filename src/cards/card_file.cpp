// Finding the card image file on disk.
#include "cards/card_file.h"

#include <fcntl.h>
#include <stdio.h>

#include "cards/deck_places.h"
#include "toolkit/file_exists.h"

namespace dealwise {

namespace {

// In the current folder the name is taken as the game always took it; in
// another folder it is looked for under that folder.
platform::OpenedFile OpenDeckName(const std::string& folder, const std::string& name) {
  if (folder.empty()) return OpenExistingFile(name);
  return platform::OpenRegularFile(folder + "/" + name, O_RDONLY);
}

constexpr const char* kDeckNames[] = {"cardimg.dat", "CARDIMG.DAT"};

FoundCardFile FindCardFileIn(const std::string& folder) {
  FoundCardFile found;
  found.folder = folder;
  for (const char* name : kDeckNames) {
    platform::OpenedFile opened = OpenDeckName(folder, name);
    if (opened.kind == platform::FileKind::Regular) {
      found.file = CardFile(::fdopen(opened.fd.get(), "rb"));
      if (found.file) opened.fd.Release();
      found.name = name;
      found.unreadable = !found.file;
      return found;
    }
    if (opened.kind != platform::FileKind::Missing && !found.unreadable) {
      found.name = name;
      found.unreadable = true;
    }
  }
  return found;
}

}  // namespace

// The first folder that holds a file of the deck's name decides, readable or
// not, so that a deck in the current folder is always the one used.
FoundCardFile FindCardFile(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    FoundCardFile found = FindCardFileIn(folder);
    if (found.file || found.unreadable) return found;
  }
  return {};
}

FoundCardFile FindCardFile() { return FindCardFile(DeckFolders()); }

std::vector<std::string> CardFilePlaces() {
  std::vector<std::string> places;
  for (const std::string& folder : DeckFolders()) {
    for (const char* name : kDeckNames)
      places.push_back(folder.empty() ? name : folder + "/" + name);
  }
  return places;
}

}  // namespace dealwise
