// Runs table code in a headless session with graphics on and the game state
// at its start values, and reads texts and panels back off the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/game_state.h"
#include "rules/init_game.h"
#include "support/screen_probe.h"
#include "support/toolkit_fixture.h"

namespace dealwise::test {

// Landmarks of a bevelled panel with bevel 5: both bevels, the face corners
// and the pixels just outside it.
inline void ExpectPanel(int x, int y, int w, int h, uint8_t tl, uint8_t br, uint8_t face,
                        uint8_t outside) {
  SCOPED_TRACE("panel at " + std::to_string(x) + "," + std::to_string(y));
  EXPECT_EQ(Pixel(x, y), tl);
  EXPECT_EQ(Pixel(x + 2, y + 1), tl);
  EXPECT_EQ(Pixel(x + 1, y + h / 2), tl);
  EXPECT_EQ(Pixel(x + w - 1, y + h / 2), br);
  EXPECT_EQ(Pixel(x + w / 2, y + h - 1), br);
  EXPECT_EQ(Pixel(x + w, y + h), br);
  EXPECT_EQ(Pixel(x + 5, y + 5), face);
  EXPECT_EQ(Pixel(x + w - 5, y + h - 5), face);
  if (x > 0) {
    EXPECT_EQ(Pixel(x - 1, y + h / 2), outside);
  }
  if (x + w < 639) {
    EXPECT_EQ(Pixel(x + w + 1, y + h / 2), outside);
  }
  if (y + h < 349) {
    EXPECT_EQ(Pixel(x + w / 2, y + h + 1), outside);
  }
}

inline TextSettingsType TextSettings() {
  TextSettingsType settings{};
  GetTextSettings(settings);
  return settings;
}

// Every table operation hands back the resting justification.
inline void ExpectRestingJustification() {
  const TextSettingsType settings = TextSettings();
  EXPECT_EQ(settings.Horiz, LeftText);
  EXPECT_EQ(settings.Vert, CenterText);
}

class TableTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // What InitGame leaves alone must not carry over from another test.
    WinUnits = 0;
    HandClass = 0;
    ResultText = "";
    ShowResult = false;
  }

  // Enters graphics with the resting justification, starts the game from the
  // given command line and runs body; returns the run's exit code.
  int RunOnTable(const std::function<void()>& body, std::vector<std::string> params = {}) {
    platform::Options options = HeadlessOptions();
    options.params = std::move(params);
    return RunHeadless(options, [&] {
      StartGraphics();
      SetTextJustify(LeftText, CenterText);
      InitGame();
      platform::ClearTrace();
      body();
    });
  }
};

}  // namespace dealwise::test
