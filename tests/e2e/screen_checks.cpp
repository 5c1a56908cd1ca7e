#include "screen_checks.h"

namespace dealwise::e2e {

// The text checks ask for somewhat under half the pixels the texts have, so
// that the picture's final shrink, which softens thin strokes, never fails
// them, while a missing or wrong-coloured text still does.
namespace {

int Count(const Frame& f, ScreenRect r, int colour) { return f.Count(r, Colour(colour)); }
bool All(const Frame& f, ScreenRect r, int colour) { return f.All(r, Colour(colour)); }

// The help box's line "S - Sound  [now Off]" at y = 70, which the hold
// selection's instructions leave empty.
constexpr ScreenRect kHelpBoxSoundLine{226, 66, 400, 74};
constexpr ScreenRect kPlaceBetCaption{16, 15, 151, 26};

}  // namespace

ScreenRect CardArea(int place) {
  const int x = 58 + 110 * (place - 1);
  return {x, 145, x + 80, 225};
}

bool TitleShown(const Frame& f) {
  return Count(f, {170, 16, 490, 24}, kYellow) >= 400  // WELCOME TO ...
         && All(f, {516, 36, 518, 38}, kLightGray)     // the B key cap
         && All(f, {546, 36, 548, 38}, kBlack);        // the BEGIN label's face
}

bool BetPromptWaiting(const Frame& f) {
  return Count(f, kPlaceBetCaption, kYellow) >= 80      // "PLACE BET"
         && Count(f, {226, 16, 345, 24}, kWhite) >= 90  // "Hit 1-5 to Bet"
         && Count(f, kHelpBoxSoundLine, kWhite) >= 120  // "S - Sound  [now ..."
         && All(f, {15, 41, 17, 48}, kLightGray)        // key cap 1
         && All(f, {15, 67, 17, 68}, kLightGray);       // key cap Q
}

bool BetShown(const Frame& f) {
  return Count(f, {46, 17, 93, 25}, kWhite) >= 40 && Count(f, {16, 15, 100, 26}, kYellow) == 0;
}

bool HoldSelectionWaiting(const Frame& f) {
  return Count(f, {226, 16, 400, 24}, kWhite) >= 100   // "Select card(s) to HOLD"
         && Count(f, kHelpBoxSoundLine, kWhite) == 0   // the empty line
         && All(f, {296, 307, 298, 310}, kLightGray)   // the ENTER key cap
         && All(f, {530, 266, 532, 268}, kLightGray);  // number key cap 5
}

bool HoldLabelShown(const Frame& f, int place) {
  const int x = 84 + 110 * (place - 1);
  return Count(f, {x, 243, x + 31, 250}, kWhite) >= 40;
}

std::optional<int> ResultBoxFace(const Frame& f) {
  // Left of the longest name (15 characters from x = 259).
  constexpr ScreenRect kFaceLeft{254, 115, 257, 125};
  if (All(f, kFaceLeft, kRed)) return kRed;
  if (All(f, kFaceLeft, kGreen)) return kGreen;
  return std::nullopt;
}

bool WinBoxShown(const Frame& f) { return All(f, {280, 301, 286, 306}, kGreen); }

std::optional<int> BalanceTextColour(const Frame& f) {
  constexpr ScreenRect kSecondLine{15, 326, 190, 334};
  for (int colour : {kLightRed, kLightGreen, kWhite}) {
    if (Count(f, kSecondLine, colour) >= 40) return colour;
  }
  return std::nullopt;
}

bool HelpShown(const Frame& f) {
  return Count(f, {180, 19, 380, 27}, kWhite) >= 60        // the page's first line
         && Count(f, {180, 29, 380, 117}, kYellow) >= 500  // the nine below it
         && All(f, {182, 119, 378, 124}, kBlack)           // the window's black face
         && All(f, {401, 26, 403, 28}, kLightGray);        // the page-up key cap
}

bool EditorShown(const Frame& f) {
  return Count(f, {207, 15, 400, 23}, kWhite) >= 200        // PAYOFF MULTPLE PER UNIT:
         && Count(f, {212, 246, 410, 254}, kYellow) >= 170  // the window's first line
         && All(f, {336, 316, 337, 317}, kLightGray)        // the ENTER key cap
         && All(f, {256, 316, 257, 317}, kLightGray);       // the Esc key cap
}

bool EditorChangeLineShown(const Frame& f) { return Count(f, {208, 117, 370, 125}, kYellow) >= 40; }

bool EditorEntryShown(const Frame& f) { return Count(f, {375, 117, 410, 125}, kYellow) >= 8; }

bool EditorClosed(const Frame& f) { return All(f, {181, 92, 428, 129}, kLightBlue); }

bool SoundShownOff(const Frame& f) { return Count(f, {379, 66, 386, 74}, kWhite) >= 6; }

}  // namespace dealwise::e2e
