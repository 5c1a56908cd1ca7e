// The title screen run in this process, over a real loading display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <string>

#include "cards/card_images.h"
#include "cards/card_loader.h"
#include "cards/card_painting.h"
#include "mouse/pointer.h"
#include "platform/graph/graph.h"
#include "rules/game_state.h"
#include "rules/init_game.h"
#include "screens/title_screen.h"
#include "support/headless_run.h"
#include "toolkit/graphics_startup.h"

namespace dealwise {
namespace {

using Pixels = std::array<uint8_t, platform::kScreenWidth * platform::kScreenHeight>;

// The title screen runs in the folder that holds the deck, as the game does.
class TitleScreenRun : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(getcwd(previous_dir_, sizeof previous_dir_), nullptr);
    ASSERT_EQ(chdir(DEALWISE_GAME_DIR), 0) << DEALWISE_GAME_DIR;
  }
  void TearDown() override { EXPECT_EQ(chdir(previous_dir_), 0); }

  // Start-up up to the title screen, which then runs until it returns; the
  // screen as it left it.
  Pixels Title(const std::string& script, bool mouse) {
    platform::Options options = test::HeadlessOptions(script);
    options.mouse = mouse;
    Pixels shown{};
    const int status = test::RunHeadless(options, [&] {
      StartGraphics();
      SetTextJustify(LeftText, CenterText);
      ClearScreenTo(LightBlue);
      InitGame();
      LoadCardImages(52);
      TitleScreen();
      shown = platform::Screen().pixels;
      returned_ = true;
      mouse_present_ = MousePresent;
      last_key_ = LastKey;
      FreePointerSave();
      ReleaseCardImages();
    });
    EXPECT_EQ(status, 0);
    return shown;
  }

  char previous_dir_[4096] = {};
  bool returned_ = false;
  bool mouse_present_ = false;
  uint8_t last_key_ = 0;
};

TEST_F(TitleScreenRun, BeginByClickLeavesNoPointerBehind) {
  const Pixels by_key = Title("b", false);
  EXPECT_TRUE(returned_);
  EXPECT_FALSE(mouse_present_);
  EXPECT_EQ(last_key_, 'b');

  returned_ = false;
  // The pointer goes onto the BEGIN key cap and is hidden when the screen ends.
  const Pixels by_click = Title("click:560,40", true);
  EXPECT_TRUE(returned_);
  EXPECT_TRUE(mouse_present_);
  EXPECT_TRUE(by_click == by_key);
}

TEST_F(TitleScreenRun, BeginByKeyWithAMouseAlsoHidesThePointer) {
  const Pixels without_mouse = Title("B", false);
  const Pixels with_mouse = Title("B", true);
  EXPECT_EQ(last_key_, 'B');
  EXPECT_TRUE(with_mouse == without_mouse);
}

}  // namespace
}  // namespace dealwise
