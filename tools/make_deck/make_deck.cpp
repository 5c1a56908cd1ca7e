// Draws our deck of cards and writes it as the game's card image file.
// Usage: make_deck OUTPUT.dat [--sheet SHEET.png]
#include <cstdio>
#include <exception>
#include <string>

#include "deck_file.h"
#include "deck_images.h"
#include "deck_sheet.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: make_deck OUTPUT.dat [--sheet SHEET.png]\n");
  return 1;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "make_deck: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string output, sheet;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Without a name after it, --sheet fails this test and, because of its dash, the next one too,
    // so it ends in the usage message.
    if (arg == "--sheet" && i + 1 < argc) {
      sheet = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && output.empty()) {
      // A second output name also leads to the usage message, since output is already set.
      output = arg;
    } else {
      return Usage();
    }
  }
  if (output.empty()) return Usage();

  try {
    const auto records = dealwise::deck::DrawDeck();
    std::string error;
    if (!dealwise::deck::WriteDeckFile(output, records, &error)) return Fail(error);
    // The deck file is in place by now and stays there if the sheet fails, though the exit status
    // is 1.
    if (!sheet.empty() && !dealwise::deck::WriteDeckSheet(sheet, records, &error)) {
      return Fail("cannot write the sheet (" + error + ")");
    }
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return 0;
}
