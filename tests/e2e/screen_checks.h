// What each screen of the game shows, checked on a screenshot at the
// screens' own pixel positions. Only what does not depend on the dealt
// cards: key caps, panels, labels and the colours of texts.
#pragma once

#include <optional>

#include "screen_frame.h"

namespace dealwise::e2e {

// Palette indices of the colours the screens use.
enum GameColour : int {
  kBlack = 0,
  kGreen = 2,
  kRed = 4,
  kLightGray = 7,
  kDarkGray = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightRed = 12,
  kYellow = 14,
  kWhite = 15,
};

// Card place 1 to 5, its whole 81 x 81 picture.
ScreenRect CardArea(int place);
// The text area of the help window.
inline constexpr ScreenRect kHelpText{180, 14, 380, 124};

bool TitleShown(const Frame& f);
// The bet prompt waits: PLACE BET in yellow, the key caps and its help box.
bool BetPromptWaiting(const Frame& f);
// The bet was taken: "BET  =" in white where PLACE BET was.
bool BetShown(const Frame& f);
// Cards dealt and the hold controls drawn: instruction box, ENTER key cap.
bool HoldSelectionWaiting(const Frame& f);
bool HoldLabelShown(const Frame& f, int place);
// The result box's face colour, when the box is there.
std::optional<int> ResultBoxFace(const Frame& f);
bool WinBoxShown(const Frame& f);
// The colour of the balance box's second line.
std::optional<int> BalanceTextColour(const Frame& f);
bool HelpShown(const Frame& f);
bool EditorShown(const Frame& f);
// The editor's "No. n from m to:" line and its entry field.
bool EditorChangeLineShown(const Frame& f);
bool EditorEntryShown(const Frame& f);
// The editor panel is gone and the bet prompt's box is back.
bool EditorClosed(const Frame& f);
// The help box's sound setting reads "Off]" (else "On]").
bool SoundShownOff(const Frame& f);

}  // namespace dealwise::e2e
