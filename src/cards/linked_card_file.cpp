// The card image file of a build without files (the web page's): the deck
// linked into the program, read through the same checks as one on disk, and
// no folder to look in.
#include <stdio.h>

#include "cards/card_file.h"
#include "cards/deck_places.h"
#include "cards/linked_deck.h"

namespace dealwise {

namespace {

constexpr const char* kDeckName = "cardimg.dat";

}  // namespace

// The deck is in no folder.
std::vector<std::string> DeckFolders() { return {}; }

std::string DescribeDeckFolders(const std::vector<std::string>&) { return "the program itself"; }

// Wherever the game would look, the linked deck is the one there. The
// stream only reads, so the bytes stay as linked.
FoundCardFile FindCardFile(const std::vector<std::string>&) {
  const std::span<const uint8_t> deck = LinkedDeck();
  FoundCardFile found;
  found.name = kDeckName;
  found.file = CardFile(::fmemopen(const_cast<uint8_t*>(deck.data()), deck.size(), "rb"));
  found.unreadable = !found.file;
  return found;
}

FoundCardFile FindCardFile() { return FindCardFile({}); }

// No file on disk is the deck.
std::vector<std::string> CardFilePlaces() { return {}; }

}  // namespace dealwise
