// The headless backend's delivery rules, driven directly: key order, the
// virtual clock and wait tokens, mouse events one per read, and the end of
// the script.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/headless_backend.h"
#include "platform/runtime.h"

namespace dealwise::platform {
namespace {

class HeadlessBackendTest : public testing::Test {
 protected:
  void Start(const std::string& script, bool mouse = true, uint32_t clock_cs = 12u * 360000u) {
    Options options;
    options.video = VideoKind::Headless;
    options.input_text = script;
    options.mouse = mouse;
    options.clock_start_cs = clock_cs;
    backend_ = MakeHeadlessBackend(options);
  }

  // The exit status the backend ends the run with while waiting.
  template <typename F>
  int ExitStatusOf(F&& wait) {
    testing::internal::CaptureStderr();
    int code = -1;
    try {
      wait();
    } catch (const ProgramExit& exit) {
      code = exit.code;
    }
    stderr_text_ = testing::internal::GetCapturedStderr();
    return code;
  }

  void ExpectMouse(int x, int y, int buttons) {
    const MouseSample m = backend_->ReadMouse();
    EXPECT_EQ(m.x, x);
    EXPECT_EQ(m.y, y);
    EXPECT_EQ(m.buttons, buttons);
  }

  std::unique_ptr<Backend> backend_;
  std::string stderr_text_;
};

TEST_F(HeadlessBackendTest, KeysComeInScriptOrder) {
  Start("a Up Enter Z");
  EXPECT_TRUE(backend_->KeyWaiting());
  EXPECT_TRUE(backend_->KeyWaiting());  // polling does not take the key
  const KeyStroke a = backend_->TakeKey();
  EXPECT_EQ(a.ch, 'a');
  const KeyStroke up = backend_->TakeKey();
  EXPECT_EQ(up.ch, 0);
  EXPECT_EQ(up.scan, 72);
  const KeyStroke enter = backend_->TakeKey();
  EXPECT_EQ(enter.ch, 13);
  EXPECT_EQ(enter.scan, 28);
  EXPECT_EQ(backend_->TakeKey().ch, 'Z');
}

TEST_F(HeadlessBackendTest, TheRunEndsWithStatus3WhenTheGameWaitsPastTheScript) {
  Start("a");
  backend_->TakeKey();
  EXPECT_EQ(ExitStatusOf([&] { backend_->KeyWaiting(); }), 3);
  EXPECT_NE(stderr_text_.find("input script ended"), std::string::npos);
  Start("");
  EXPECT_EQ(ExitStatusOf([&] { backend_->TakeKey(); }), 3);
  EXPECT_NE(stderr_text_.find("input script ended"), std::string::npos);
}

// The close token acts where the game next waits for input, as closing the
// window does: a normal end, after the keys before it.
TEST_F(HeadlessBackendTest, CloseEndsTheRunWhereTheGameNextWaits) {
  Start("a close b");
  EXPECT_EQ(backend_->TakeKey().ch, 'a');
  EXPECT_EQ(ExitStatusOf([&] { backend_->KeyWaiting(); }), 0);
  Start("CLOSE");
  EXPECT_EQ(ExitStatusOf([&] { backend_->TakeKey(); }), 0);
  EXPECT_EQ(stderr_text_, "");
}

// A screen that polls the mouse looks for a key after every mouse read; the
// close must end that wait too, once the mouse events before it are read.
TEST_F(HeadlessBackendTest, CloseEndsAWaitThatPollsTheMouse) {
  Start("move:10,20 press close");
  const int code = ExitStatusOf([&] {
    for (int round = 0; round < 100; ++round) {
      backend_->ReadMouse();
      EXPECT_FALSE(backend_->KeyWaiting());
    }
  });
  EXPECT_EQ(code, 0);
  ExpectMouse(10, 20, 1);
}

TEST_F(HeadlessBackendTest, DelayMovesTheVirtualClockAtOnce) {
  Start("");
  EXPECT_EQ(backend_->ElapsedMs(), 0u);
  backend_->Delay(75);
  backend_->Delay(25);
  EXPECT_EQ(backend_->ElapsedMs(), 100u);
}

TEST_F(HeadlessBackendTest, AWaitHoldsTheNextTokenBackFromWhereItIsReached) {
  Start("wait:100 a wait:300 b wait:20 wait:30 c");
  EXPECT_TRUE(backend_->KeyWaiting());  // a poll moves the clock to when 'a' is due
  EXPECT_EQ(backend_->ElapsedMs(), 100u);
  EXPECT_EQ(backend_->TakeKey().ch, 'a');
  // The wait for 'b' runs from the moment 'a' was taken; the game's own
  // delays count towards it.
  backend_->Delay(120);
  EXPECT_EQ(backend_->TakeKey().ch, 'b');
  EXPECT_EQ(backend_->ElapsedMs(), 400u);
  // A delay longer than the wait: the key is there at once.
  backend_->Delay(500);
  EXPECT_EQ(backend_->TakeKey().ch, 'c');
  EXPECT_EQ(backend_->ElapsedMs(), 900u);
}

TEST_F(HeadlessBackendTest, ConsecutiveWaitsAddUp) {
  Start("wait:20 wait:30 x");
  EXPECT_EQ(backend_->TakeKey().ch, 'x');
  EXPECT_EQ(backend_->ElapsedMs(), 50u);
}

TEST_F(HeadlessBackendTest, EachMouseReadAppliesOneMouseEvent) {
  Start("click:10,20 move:30,40 a");
  ExpectMouse(10, 20, 0);
  ExpectMouse(10, 20, 1);
  ExpectMouse(10, 20, 0);
  ExpectMouse(30, 40, 0);
  ExpectMouse(30, 40, 0);  // a key at the head is not the mouse's
  EXPECT_TRUE(backend_->KeyWaiting());
}

TEST_F(HeadlessBackendTest, OtherButtonsAddToTheStatusWord) {
  Start("press press:right release press:middle release:right release:middle");
  const int expected[] = {1, 3, 2, 6, 4, 0};
  for (int buttons : expected) ExpectMouse(0, 0, buttons);
}

TEST_F(HeadlessBackendTest, APollAfterAMouseReadLeavesTheMouseEventToTheNextRead) {
  Start("move:5,6 press a");
  ExpectMouse(5, 6, 0);
  EXPECT_FALSE(backend_->KeyWaiting());  // the press waits for the polling loop's read
  ExpectMouse(5, 6, 1);
  EXPECT_TRUE(backend_->KeyWaiting());
  EXPECT_EQ(backend_->TakeKey().ch, 'a');
}

TEST_F(HeadlessBackendTest, APollWithoutAMouseReadAppliesMouseEventsOnItsWay) {
  Start("move:5,6 press a");
  EXPECT_TRUE(backend_->KeyWaiting());
  ExpectMouse(5, 6, 1);
  EXPECT_EQ(backend_->TakeKey().ch, 'a');
}

TEST_F(HeadlessBackendTest, TakeKeyAppliesMouseEventsOnItsWay) {
  Start("move:7,8 press b");
  EXPECT_EQ(backend_->TakeKey().ch, 'b');
  ExpectMouse(7, 8, 1);
}

TEST_F(HeadlessBackendTest, WaitsAlsoHoldBackMouseEvents) {
  Start("wait:40 move:1,2 wait:10 a");
  ExpectMouse(1, 2, 0);
  EXPECT_EQ(backend_->ElapsedMs(), 40u);
  // Reading the mouse does not run the clock ahead for a key.
  backend_->ReadMouse();
  EXPECT_EQ(backend_->ElapsedMs(), 40u);
  EXPECT_TRUE(backend_->KeyWaiting());
  EXPECT_EQ(backend_->ElapsedMs(), 50u);
}

TEST_F(HeadlessBackendTest, WithoutAMouseMouseTokensAreIgnored) {
  Start("wait:30 click:100,100 b", /*mouse=*/false);
  EXPECT_FALSE(backend_->HasMouse());
  ExpectMouse(0, 0, 0);
  EXPECT_TRUE(backend_->KeyWaiting());
  EXPECT_EQ(backend_->ElapsedMs(), 30u);
  EXPECT_EQ(backend_->TakeKey().ch, 'b');
  ExpectMouse(0, 0, 0);
  Start("click:100,100", /*mouse=*/false);
  EXPECT_EQ(ExitStatusOf([&] { backend_->KeyWaiting(); }), 3);
}

TEST_F(HeadlessBackendTest, WarpMovesTheMouse) {
  Start("press");
  backend_->WarpMouse(300, 200);
  ExpectMouse(300, 200, 1);
}

TEST_F(HeadlessBackendTest, TimeOfDayIsTheStartClockPlusVirtualTime) {
  Start("", true, 12u * 360000u);
  EXPECT_EQ(backend_->TimeOfDayCs(), 4320000u);
  backend_->Delay(1234);
  EXPECT_EQ(backend_->TimeOfDayCs(), 4320123u);
  // Past midnight the day starts again.
  Start("", true, 8639999u);
  backend_->Delay(9);
  EXPECT_EQ(backend_->TimeOfDayCs(), 8639999u);
  backend_->Delay(1);
  EXPECT_EQ(backend_->TimeOfDayCs(), 0u);
}

TEST(HeadlessBackendSetup, ABadScriptIsRefusedBeforeAnythingRuns) {
  Options options;
  options.video = VideoKind::Headless;
  options.input_text = "a\nb nonsense";
  try {
    MakeHeadlessBackend(options);
    FAIL() << "the script was accepted";
  } catch (const std::invalid_argument& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("\"nonsense\""), std::string::npos) << message;
    EXPECT_NE(message.find("line 2"), std::string::npos) << message;
  }
}

TEST(HeadlessBackendSetup, AnUnreadableScriptFileIsRefused) {
  Options options;
  options.video = VideoKind::Headless;
  for (const std::string path : {"/nonexistent/script.txt", "/"}) {
    options.input_path = path;
    try {
      MakeHeadlessBackend(options);
      FAIL() << path << " was read";
    } catch (const std::invalid_argument& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("DEALWISE_INPUT"), std::string::npos) << message;
      EXPECT_NE(message.find(path), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace dealwise::platform
