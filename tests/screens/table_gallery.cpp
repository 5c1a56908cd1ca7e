// Draws the table in both looks with every box filled in and writes PNG
// files, to be looked at by eye.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/graph/screen_png.h"
#include "platform/options.h"
#include "platform/session.h"
#include "rules/game_state.h"
#include "rules/init_game.h"
#include "rules/payout.h"
#include "screens/status_boxes.h"
#include "screens/table_layout.h"
#include "support/save_screen.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/panels.h"

namespace {

using namespace dealwise;

bool Save(const std::string& path) { return test::SaveScreen(path); }

// A round as the game plays it: a bet counted up, the column for it, a
// result and its payout.
void PlayedRound(int16_t bet, int16_t hand_class) {
  DrawTable();
  DrawKeyCap(10, 9, 5, DarkGray, White, Black, Yellow, "    PLACE BET    ");
  SetFillStyle(SolidFill, Black);
  Bar(16, 15, 150, 24);
  SetColor(White);
  OutTextXY(46, 21, "BET  =");
  BetUnits = bet;
  CountUp(1);
  Balance -= BetUnits;
  ShowBalance();
  DrawPayoffColumn(1, 585, 38, 14, 0);
  HandClass = hand_class;
  ShowResult = true;
  SetResultText();
  PayOut();
}

bool Scene(const std::string& path, std::vector<std::string> params,
           const std::function<void()>& draw) {
  platform::Options options;
  options.video = platform::VideoKind::Headless;
  options.input_text = "";
  options.params = std::move(params);
  bool saved = false;
  const int code = platform::RunWithOptions(options, [&] {
    StartGraphics();
    SetTextJustify(LeftText, CenterText);
    InitGame();
    draw();
    saved = Save(path);
  });
  return code == 0 && saved;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  bool ok = true;
  ok &= Scene(dir + "/table-blue.png", {}, [] {
    DrawTable();
    DrawPayoffColumn(1, 585, 38, 14, 0);
  });
  ok &= Scene(dir + "/table-gray.png", {"G"}, [] {
    DrawTable();
    DrawPayoffColumn(1, 585, 38, 14, 0);
  });
  ok &= Scene(dir + "/round-won-blue.png", {}, [] { PlayedRound(3, 7); });
  ok &= Scene(dir + "/round-lost-gray.png", {"TG"}, [] { PlayedRound(5, 1); });
  ok &= Scene(dir + "/payoff-9999-bet-5.png", {}, [] {
    Multiples[9] = 9999;
    PlayedRound(5, 10);
  });
  ok &= Scene(dir + "/multiple-0.png", {}, [] {
    Multiples[1] = 0;
    PlayedRound(2, 2);
  });
  // A narrower column over the widest one leaves nothing of it behind.
  ok &= Scene(dir + "/payoff-after-49995.png", {}, [] {
    DrawTable();
    Multiples[9] = 9999;
    BetUnits = 5;
    DrawPayoffColumn(1, 585, 38, 14, 0);
    BetUnits = 1;
    DrawPayoffColumn(1, 585, 38, 14, 0);
  });
  return ok ? 0 : 1;
}
