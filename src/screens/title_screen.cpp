// The title screen: the welcome texts, a fanned royal flush and the Begin,
// Help and Quit key caps, drawn over the loading display.
#include "screens/title_screen.h"

#include <cstdint>

#include "cards/card_images.h"
#include "cards/card_painting.h"
#include "mouse/mouse_calls.h"
#include "mouse/mouse_screens.h"
#include "mouse/place_pointer.h"
#include "mouse/pointer.h"
#include "mouse/polling_loop.h"
#include "platform/console.h"
#include "platform/graph/graph.h"
#include "platform/key_codes.h"
#include "platform/runtime.h"
#include "rules/game_state.h"
#include "screens/help_viewer.h"
#include "toolkit/panels.h"
#include "toolkit/sound_cues.h"

namespace dealwise {

namespace {

// Our own credit line: at most 45 characters.
constexpr const char* kCreditLine = "DEALWISE STUDIO - VERSION 1.0 - JANUARY 2026";

struct FannedCard {
  CardCode code;
  int16_t x, y;
};

// Ace, king, queen, jack and ten of one suit, each 14 pixels right of the one
// before, the middle card highest.
constexpr FannedCard kRoyalFlush[] = {
    {1, 8, 20}, {13, 22, 15}, {12, 36, 12}, {11, 50, 15}, {10, 64, 20},
};

void DrawTitleTexts() {
  // No colour of our own: the yellow that the loading display leaves behind.
  OutTextXY(170, 20, "WELCOME TO ZANDERLY COMPUTER VIDEO POKER");
  OutTextXY(170, 40, "           PRESS LISTED KEY  ");
  OutTextXY(140, 340, kCreditLine);
}

void DrawRoyalFlush() {
  for (const FannedCard& card : kRoyalFlush) {
    PutImage(card.x, card.y, CardImages.at(static_cast<std::size_t>(card.code)), CopyPut);
  }
}

void DrawChoiceKeys() {
  struct Choice {
    int16_t y;
    const char* letter;
    const char* word;
  };
  static constexpr Choice kChoices[] = {{30, "B", "BEGIN"}, {60, "H", "HELP"}, {90, "Q", "QUIT"}};
  for (const Choice& choice : kChoices) {
    DrawKeyCap(510, choice.y, 5, 15, 8, 7, 0, choice.letter);
    DrawKeyCap(540, choice.y, 5, 8, 15, 0, 14, choice.word);
  }
}

void Begin() { MouseCommand = true; }

void Help() {
  if (MousePresent) HidePointer(PointerX, PointerY);
  ShowHelp();
  if (MousePresent) PlacePointer(TitleScreenMouse.place);
}

// The pointer's save buffer goes back to the heap too, so that quitting here
// leaves the heap as the program found it.
[[noreturn]] void Quit() {
  FreePointerSave();
  ReleaseCardImages();
}

// Set by a click on HELP: the help is shown once the mouse wait has ended,
// so that the wait that follows starts afresh from the mouse.
bool help_clicked = false;

void OnTitleClick(int16_t entry) {
  switch (entry) {
    case 1:
      Begin();
      break;
    case 2:
      help_clicked = true;
      break;
    case 3:
      Quit();
    default:
      break;
  }
}

void OnTitleKey(uint8_t key) {
  switch (UpCase(key)) {
    case 'B':
      Begin();
      break;
    case 'H':
      Help();
      break;
    case 'Q':
    case kEsc:
      Quit();
    default:
      ErrorBeep();
      break;
  }
}

}  // namespace

void DetectMouse() {
  if (MouseReset() != -1) return;
  MousePresent = true;
  PlacePointer(TitleScreenMouse.place);
}

void TitleScreen() {
  AllocatePointerSave();
  DrawTitleTexts();
  DrawRoyalFlush();
  DrawChoiceKeys();

  MousePresent = false;
  MouseCommand = false;
  DetectMouse();
  while (!MouseCommand) {
    if (MousePresent) {
      help_clicked = false;
      PollMouse(TitleScreenMouse, OnTitleClick, [] { return MouseCommand || help_clicked; });
      if (help_clicked) {
        Help();
        continue;
      }
    }
    if (!MouseCommand) {
      LastKey = ReadKey();
      OnTitleKey(LastKey);
    }
  }
  if (MousePresent) HidePointer(PointerX, PointerY);
}

}  // namespace dealwise
