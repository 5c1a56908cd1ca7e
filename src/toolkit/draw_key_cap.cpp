// A key cap: a panel just large enough for its caption, the caption centred.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/graph/graph.h"
#include "toolkit/panels.h"

namespace dealwise {

namespace {

constexpr std::size_t kMaxCaption = 80;

// The caller's text settings, put back before returning. Key caps never draw
// key caps, so one record is enough.
TextSettingsType SavedTextSettings{};

}  // namespace

void DrawKeyCap(int16_t x, int16_t y, int16_t bevel, int16_t top_left_colour,
                int16_t bottom_right_colour, int16_t face_colour, int16_t text_colour,
                const std::string& caption) {
  const std::string text = caption.substr(0, kMaxCaption);
  GetTextSettings(SavedTextSettings);
  SetTextStyle(DefaultFont, HorizDir, 0);
  SetTextJustify(CenterText, CenterText);

  const int text_w = TextWidth(text);
  const int text_h = TextHeight(text);
  DrawPanel(x, y, static_cast<int16_t>(text_w + 2 * bevel + 7),
            static_cast<int16_t>(text_h + 2 * bevel + 4), bevel, top_left_colour,
            bottom_right_colour, face_colour);

  // Half a pixel left of and below the panel's true centre, in 32 bits.
  const int32_t text_x = (2 * int32_t{x} + text_w + 2 * int32_t{bevel} + 6) / 2;
  const int32_t text_y = (2 * int32_t{y} + text_h + 2 * int32_t{bevel} + 4) / 2 + 1;
  SetColor(text_colour);
  OutTextXY(static_cast<int16_t>(text_x), static_cast<int16_t>(text_y), text);

  SetTextStyle(SavedTextSettings.Font, SavedTextSettings.Direction, SavedTextSettings.CharSize);
  SetTextJustify(SavedTextSettings.Horiz, SavedTextSettings.Vert);
}

}  // namespace dealwise
