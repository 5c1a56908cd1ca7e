// The bet panel at the upper left of the table (the PLACE BET key cap over two
// rows of five small key caps) and the help box that lists the prompt's keys.
#include <cstdint>
#include <string>

#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "screens/bet_prompt.h"
#include "screens/private/bet_prompt.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/panels.h"

namespace dealwise {

using Letter = BoundedString<3>;
OneBasedArray<Letter, 5> CommandLetters = {
    {Letter("Q"), Letter("H"), Letter("P"), Letter("S"), Letter("J")}};

char LowPairSwitchLetter() { return LowPairName == "Tens" ? 'J' : 'T'; }

std::string LowPairSwitchLine() {
  return LowPairSwitchLetter() == 'T' ? "T - Set Tens or Better" : "J - Set Jacks or Better";
}

std::string SoundStateText() { return SoundOn ? "On]" : "Off]"; }

namespace {

// A small raised key cap on its black backing, slot i (0..4) of the row at y.
void DrawSmallKey(int16_t i, int16_t y, const std::string& caption, int16_t text_x) {
  const auto x = static_cast<int16_t>(32 * i);
  SetFillStyle(SolidFill, Black);
  Bar(static_cast<int16_t>(x + 8), static_cast<int16_t>(y - 2), static_cast<int16_t>(x + 37),
      static_cast<int16_t>(y + 22));
  DrawPanel(static_cast<int16_t>(x + 10), y, 25, 20, 5, White, DarkGray, LightGray);
  SetColor(Black);
  OutTextXY(static_cast<int16_t>(x + text_x), static_cast<int16_t>(y + 11), caption);
}

void DrawHelpBox() {
  const auto left = static_cast<int16_t>(ScreenMaxX / 2 - 100);
  const auto text_x = static_cast<int16_t>(ScreenMaxX / 2 - 93);
  DrawPanel(left, 9, 200, 80, 5, DarkGray, White, Black);
  SetColor(White);
  OutTextXY(text_x, 20, "Hit 1-5 to Bet");
  OutTextXY(text_x, 30, "------ OR ------");
  OutTextXY(text_x, 40, "Q (or Esc) - Quit");
  OutTextXY(text_x, 50, "H - Help");
  OutTextXY(text_x, 60, "P - Payoff Multiples");
  OutTextXY(text_x, 70, "S - Sound  [now");
  OutTextXY(355, 70, SoundStateText());
  OutTextXY(text_x, 80, LowPairSwitchLine());
}

}  // namespace

void DrawBetKeys(int16_t mode) {
  DrawKeyCap(10, 9, 5, DarkGray, White, Black, Yellow, "    PLACE BET    ");
  for (int16_t i = 0; i <= 4; ++i) DrawSmallKey(i, 36, std::string(1, char('1' + i)), 18);
  // The fifth cap always offers the switch to the other low pair.
  CommandLetters[5] = std::string(1, LowPairSwitchLetter());
  for (int16_t i = 0; i <= 4; ++i) {
    DrawSmallKey(i, 62, CommandLetters[static_cast<std::size_t>(i + 1)], 19);
  }
  if (mode == 2) DrawHelpBox();
}

}  // namespace dealwise
