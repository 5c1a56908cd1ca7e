// The draw as the player sees it: every card picture on the table and the
// click and pause that follow each painted card.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cards/card_images.h"
#include "platform/graph/graph.h"
#include "platform/session.h"
#include "rules/deal.h"
#include "rules/game_state.h"
#include "rules/shuffle.h"
#include "support/headless_run.h"

namespace dealwise {
namespace {

// A picture per code that tells the code back: the upper half in colour
// code mod 16, the lower half in 10 + code div 16, never the table's colour.
class SyntheticCards : public testing::Test {
 protected:
  void TearDown() override { CardImages.fill(nullptr); }

  // Inside a session: the session starts from a cleared kernel.
  void InstallCardsOnBlueTable() {
    for (int code = 0; code <= 52; ++code) {
      SetFillStyle(SolidFill, static_cast<uint16_t>(code % 16));
      Bar(0, 0, 80, 40);
      SetFillStyle(SolidFill, static_cast<uint16_t>(10 + code / 16));
      Bar(0, 41, 80, 80);
      images_[code].assign(ImageSize(0, 0, 80, 80), 0);
      GetImage(0, 0, 80, 80, images_[code].data());
      CardImages[code] = images_[code].data();
    }
    SetFillStyle(SolidFill, LightBlue);
    Bar(0, 0, 639, 349);
  }

  // The code whose picture covers the place, or -1 when the place shows
  // anything else (also when the picture is not whole).
  static int ShownAt(int16_t place) {
    const int16_t x = CardPlaceX(place);
    const int16_t y = kCardPlaceY;
    const uint16_t upper = GetPixel(x, y);
    const uint16_t lower = GetPixel(x + 80, y + 80);
    if (GetPixel(x + 80, y + 40) != upper || GetPixel(x, y + 41) != lower || lower < 10) return -1;
    if (GetPixel(x - 1, y) != LightBlue || GetPixel(x + 81, y + 81) != LightBlue) return -1;
    return upper + 16 * (lower - 10);
  }
  static std::array<int, 5> Table() {
    return {ShownAt(1), ShownAt(2), ShownAt(3), ShownAt(4), ShownAt(5)};
  }
  static int CountTrace(const std::string& what) {
    const auto& lines = platform::TraceLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.size() > what.size() && l.compare(l.size() - what.size(), what.size(), what) == 0;
    }));
  }

  std::array<std::vector<uint8_t>, 53> images_;
};

TEST_F(SyntheticCards, DealThenDrawShowsHeldCardsAndTheReserve) {
  std::array<int, 5> backs{}, dealt{}, drawn{};
  std::array<CardCode, 11> deal{};
  int delays_to_deal = 0, delays_to_draw = 0, clicks = 0;
  ASSERT_EQ(test::RunHeadless("",
                              [&] {
                                InstallCardsOnBlueTable();
                                SoundOn = false;
                                DealPause = true;
                                DealDelay = 75;
                                PaintBacks();
                                backs = Table();
                                ShuffleHand();
                                deal = DealOrder.items;
                                DealHand();
                                dealt = Table();
                                delays_to_deal = CountTrace(" delay 75");
                                HoldFlags.items = {false, true, false, true, false};
                                SoundOn = true;
                                DrawReplacements();
                                drawn = Table();
                                delays_to_draw = CountTrace(" delay 75") - delays_to_deal;
                                clicks = CountTrace(" sound 150");
                              }),
            0);
  EXPECT_EQ(backs, (std::array<int, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ(dealt, (std::array<int, 5>{deal[0], deal[1], deal[2], deal[3], deal[4]}));
  EXPECT_EQ(drawn, (std::array<int, 5>{deal[5], deal[1], deal[6], deal[3], deal[7]}));
  EXPECT_EQ(delays_to_deal, 10);  // five backs, five faces
  EXPECT_EQ(delays_to_draw, 6);   // three backs, three replacements
  EXPECT_EQ(clicks, 6);           // the sound was on for the draw only
}

}  // namespace
}  // namespace dealwise
