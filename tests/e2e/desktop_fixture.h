// A test with its own virtual desktop and the game started on it.
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "desktop.h"
#include "game_window.h"
#include "screen_checks.h"

namespace dealwise::e2e {

// Takes the game past its title screen to the first bet prompt.
inline void BeginGame(GameWindow& g) {
  ASSERT_TRUE(g.WaitFor("title screen", TitleShown));
  g.Keys({"b"});
  ASSERT_TRUE(g.WaitFor("first bet prompt", BetPromptWaiting));
}

class DesktopTest : public testing::Test {
 protected:
  void SetUp() override {
    desktop_ = std::make_unique<Desktop>();
    game_ = std::make_unique<GameWindow>(*desktop_);
    ASSERT_TRUE(game_->Started());
  }

  void TearDown() override {
    if (HasFailure() && game_) {
      // Where the game was when the test gave up: once stopped, it has
      // written its end state.
      const int status = game_->Stop();
      std::cerr << "the game ended with status " << status << "; its output:\n"
                << game_->Output() << "its end state:\n";
      for (const auto& [name, value] : game_->EndState()) std::cerr << name << "=" << value << " ";
      std::cerr << "\n";
    }
    game_.reset();
    desktop_.reset();
  }

  GameWindow& game() { return *game_; }
  const Desktop& desktop() const { return *desktop_; }

 private:
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<GameWindow> game_;
};

}  // namespace dealwise::e2e
