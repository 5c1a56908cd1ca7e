// The failure messages of the card loader.
#include "cards/card_load_failures.h"

#include <unistd.h>

#include <string>

#include "cards/deck_places.h"
#include "platform/graph/graph.h"
#include "platform/quiet_write.h"
#include "platform/runtime.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/sound_cues.h"
#include "toolkit/text_utils.h"
#include "toolkit/wait_key.h"

namespace dealwise {

namespace {

// A failed start must not look like a successful one to whoever started us.
constexpr int kFailedStart = 1;
// The lowest row above the arc of cards: its highest card starts at y = 61.
constexpr int16_t kAboveArc = 60;

// Closing the window on the message leaves it as a key does: the start has
// failed either way. Other ends (a script that ran out) keep their status.
[[noreturn]] void WaitAndEnd() {
  try {
    WaitKey();
  } catch (const ProgramExit& exit) {
    if (exit.code != 0) throw;
  }
  Halt(kFailedStart);
}

// The file messages: what happened, why, and that the game stops.
[[noreturn]] void FileMessage(const std::string& what, const std::string& why) {
  ErrorChirp();
  OutTextXY(20, 20, what);
  OutTextXY(20, 30, why);
  OutTextXY(20, 50, "ABORTING....PRESS ANY KEY");
  WaitAndEnd();
}

}  // namespace

// Written in the colour graphics start-up left, over the light-blue screen.
void NotEnoughMemory(int32_t need) {
  ErrorChirp();
  OutTextXY(
      1, 7,
      "Free memory available is " + IntToText(MemAvail()) + ". You need " + IntToText(need) + ".");
  OutTextXY(1, 17, "Not enough memory to load game -- aborting -- Press any key");
  WaitAndEnd();
}

// The screen keeps the game's own words; the folders looked in go to the
// standard error, where a player who started the game from a terminal sees
// where to put the deck.
void CardFileMissing(const std::vector<std::string>& folders) {
  platform::WriteToConsole(STDERR_FILENO, "dealwise: cardimg.dat was not found in " +
                                              DescribeDeckFolders(folders) + "\n");
  FileMessage("The file \"cardimg.DAT\" cannot be found.",
              "It must be in the current directory to load the cards.");
}

void CardFileUnreadable(const std::string& name) {
  FileMessage("The file \"" + name + "\" cannot be read.",
              "It must be a readable file to load the cards.");
}

// The band above the arc is cleared first: it holds the caption, and the
// message must be readable over whatever the first pass has painted.
void CardFileDamaged(const std::string& name, RecordCheck fault, int32_t record, int32_t count) {
  SetFillStyle(SolidFill, LightBlue);
  Bar(0, 0, ScreenMaxX, kAboveArc);
  SetColor(White);
  const std::string file = "The file \"" + name + "\"";
  if (fault == RecordCheck::Unreadable) {
    FileMessage(file + " cannot be read.", "The system reported an error while reading it.");
  }
  if (fault == RecordCheck::WrongSize) {
    FileMessage(file + " is damaged.", "Card picture " + IntToText(record) + " is not 81 x 81.");
  }
  FileMessage(file + " is damaged.", "It holds " + IntToText(record) + " of the " +
                                         IntToText(count + 1) + " card pictures.");
}

}  // namespace dealwise
