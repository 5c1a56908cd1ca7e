// The program's main sequence: the start-up in its fixed order, one round of
// draw poker after another until the player quits, then the way out.
#include "screens/main_sequence.h"

#include "cards/card_images.h"
#include "cards/card_loader.h"
#include "cards/card_painting.h"
#include "mouse/mouse_screens.h"
#include "mouse/pointer.h"
#include "platform/graph/graph.h"
#include "platform/key_codes.h"
#include "rules/deal.h"
#include "rules/game_state.h"
#include "rules/hand_classes.h"
#include "rules/hand_evaluator.h"
#include "rules/init_game.h"
#include "rules/payout.h"
#include "rules/shuffle.h"
#include "screens/bet_prompt.h"
#include "screens/coach_advice.h"
#include "screens/coach_report.h"
#include "screens/coach_window.h"
#include "screens/cut_off_release.h"
#include "screens/hold_selection.h"
#include "screens/status_boxes.h"
#include "screens/table_layout.h"
#include "screens/title_screen.h"
#include "toolkit/graphics_startup.h"

namespace dealwise {

namespace {

void StartUp() {
  StartGraphics();
  // The resting text state of the whole program; every text position relies on it.
  SetTextJustify(LeftText, CenterText);
  ClearScreenTo(LightBlue);
  InitGame();
  if (CoachOn) {
    Coach.Reset();
    BuildCoachTables();
  }
  LoadCardImages(52);
  TitleScreen();
  DrawTable();
  PaintBacks();
  DrawPayoffColumn(1, 585, 38, 14, 0);
}

// Deal, hold and draw after a bet has been placed. A quit from the hold
// selection keeps the bet charged: there is no draw and no payout.
void PlayRound() {
  // The backs painted at start-up are still showing in the first round.
  // The coach counts with the pay table the editor has left, and counts the
  // bet just charged whether or not the round comes to its draw.
  if (CoachOn) {
    FollowPayTable();
    TallyBet(BetUnits);
  }
  if (!FirstRound) PaintBacks();
  FirstRound = false;
  ShuffleHand();
  DealHand();

  EvaluateHand();
  ShowResult = false;
  SetResultText();
  // A dealt hand that already pays is announced before the holds are chosen.
  if (HandClass != kNoWin) ShowResultBox();

  SelectHolds();
  if (LastKey == kEsc) {
    CommandKey = "Q";
    return;
  }
  DrawReplacements();
  ShowResult = true;
  EvaluateHand();
  SetResultText();
  PayOut();
  if (CoachOn) TallyHand(Coach.drawn, BetUnits);
}

[[noreturn]] void ShutDownGame() {
  FreePointerSave();
  ReleaseCardImages();
}

}  // namespace

void MainSequence() {
  try {
    StartUp();
    do {
      BetPrompt();
      if (CommandKey == "Q") break;
      PlayRound();
    } while (!(CommandKey == "Q"));
    // A quit from the bet prompt leaves its pointer drawn; one from the hold
    // selection has hidden it.
    if (CoachOn) CoachReport(LastKey == kEsc ? nullptr : &BetPromptMouse);
    ShutDownGame();
  } catch (...) {
    // Every end, the game's own included, leaves through here: whatever the
    // game's way out has not given back yet goes back to the heap now, and a
    // coached run cut off before its report still writes the report's lines.
    if (CoachOn) WriteCoachReport();
    ReleaseWhatIsHeld();
    throw;
  }
}

}  // namespace dealwise
