// The signature banner: a black sunken panel with the mark, our name and a caption.
#include <string>

#include "platform/graph/graph.h"
#include "toolkit/panels.h"

namespace dealwise {

namespace {

constexpr std::size_t kMaxCaption = 20;
// At most 20 characters, so it fits the panel like the caption does.
constexpr const char* kSignatureLine = "Dealwise Software";

}  // namespace

void DrawBanner(int16_t x, int16_t y, const std::string& caption) {
  const std::string text = caption.substr(0, kMaxCaption);
  DrawPanel(x, y, 190, 30, 5, DarkGray, White, Black);
  DrawLogo(static_cast<int16_t>(x + 8), static_cast<int16_t>(y + 7), 1, Yellow, Red);
  SetTextJustify(LeftText, CenterText);
  SetTextStyle(DefaultFont, HorizDir, 0);
  // Still in the logo's yellow.
  OutTextXY(static_cast<int16_t>(x + 24), static_cast<int16_t>(y + 20), kSignatureLine);
  SetColor(White);
  OutTextXY(static_cast<int16_t>(x + 24), static_cast<int16_t>(y + 11), text);
}

}  // namespace dealwise
