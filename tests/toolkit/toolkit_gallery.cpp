// Draws panels, key caps, the logo, the banner and both alert boxes headless
// and writes them as PNG files, to be looked at by eye.
#include <cstdio>
#include <string>

#include "platform/graph/graph.h"
#include "platform/graph/screen_png.h"
#include "platform/options.h"
#include "platform/session.h"
#include "support/save_screen.h"
#include "toolkit/graphics_startup.h"
#include "toolkit/panels.h"
#include "toolkit/window_stack.h"

namespace {

using namespace dealwise;

void DrawPieces() {
  ClearScreenTo(LightBlue);
  DrawPanel(10, 10, 100, 40, 5, White, DarkGray, LightGray);       // raised
  DrawPanel(120, 10, 100, 40, 5, DarkGray, White, Black);          // sunken
  DrawPanel(230, 10, 100, 40, 5, LightGray, DarkGray, LightGray);  // gray, dithered
  DrawPanel(340, 10, 100, 40, 1, White, DarkGray, LightGray);      // bevel 1
  DrawPanel(450, 10, 100, 40, 5, Black, Black, Green);             // flat frame
  DrawKeyCap(10, 70, 5, White, DarkGray, Blue, Yellow, "A");
  DrawKeyCap(45, 70, 5, White, DarkGray, Blue, White, "BEGIN");
  DrawKeyCap(112, 70, 5, DarkGray, White, Black, Yellow, "Jacks or Better  ");
  DrawKeyCap(275, 70, 5, White, DarkGray, Red, White, "");
  DrawKeyCap(302, 70, 5, LightGray, DarkGray, LightGray, Black, "F1");
  DrawLogo(10, 110, 1, Yellow, Red);
  DrawLogo(40, 110, 6, Yellow, Red);
  DrawLogo(130, 110, 3, White, Blue);
  DrawBanner(438, 310, "Computer Video Poker");
}

bool Save(const std::string& path) { return test::SaveScreen(path); }

// The alert waits for a key the empty script never gives, so the run stops
// with the box on the screen.
void DrawAlert(bool too_many) {
  DrawPieces();
  for (int16_t i = 0; too_many && i < 5; ++i)
    OpenWindow(static_cast<int16_t>(20 + 40 * i), 150, static_cast<int16_t>(50 + 40 * i), 170, 1,
               White, DarkGray, i);
  OpenWindow(0, 0, 639, 349, 5, DarkGray, White, Black);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  platform::Options options;
  options.video = platform::VideoKind::Headless;
  options.input_text = "";
  bool ok = true;
  platform::RunWithOptions(options, [] {
    StartGraphics();
    SetTextJustify(LeftText, CenterText);
    DrawPieces();
  });
  ok &= Save(dir + "/toolkit-pieces.png");
  for (bool too_many : {true, false}) {
    WindowCount = 0;
    platform::RunWithOptions(options, [&] {
      StartGraphics();
      SetTextJustify(LeftText, CenterText);
      DrawAlert(too_many);
    });
    ok &= Save(dir + (too_many ? "/toolkit-alert-windows.png" : "/toolkit-alert-memory.png"));
  }
  return ok ? 0 : 1;
}
