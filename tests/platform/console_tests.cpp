// The console over the headless backend: ReadKey's held-back scan code,
// KeyPressed, the BIOS read that goes past it, and the speaker trace.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/quiet_write.h"
#include "platform/session.h"
#include "support/forked_check.h"
#include "support/headless_run.h"

namespace dealwise {
namespace {

using test::RunHeadless;

// Five keys give seven reads, because Up and F12 take two each: 0, then 72 or 134. Esc is an
// ordinary character, 27, and takes one.
TEST(ReadKey, AnExtendedKeyGivesZeroThenItsScanCode) {
  std::vector<int> read;
  EXPECT_EQ(RunHeadless("a Up F12 Esc b",
                        [&] {
                          for (int i = 0; i < 7; ++i) read.push_back(ReadKey());
                        }),
            0);
  EXPECT_EQ(read, (std::vector<int>{'a', 0, 72, 0, 134, 27, 'b'}));
}

TEST(KeyPressed, IsTrueWhileAScanCodeIsHeldBack) {
  std::vector<bool> pressed;
  // After the 0 of PgDn the script is used up: only the held-back byte is left.
  EXPECT_EQ(RunHeadless("PgDn",
                        [&] {
                          // Looking does not consume: PgDn is still there for the ReadKey that
                          // follows.
                          pressed.push_back(KeyPressed());
                          EXPECT_EQ(ReadKey(), 0);
                          pressed.push_back(KeyPressed());
                          EXPECT_EQ(ReadKey(), 81);
                          // With neither a key nor a held-back byte left, even asking ends the
                          // run, with status 3. The line after it is reached only if that fails.
                          KeyPressed();  // nothing is left: the run ends here
                          ADD_FAILURE() << "KeyPressed returned after the script ended";
                        }),
            3);
  EXPECT_EQ(pressed, (std::vector<bool>{true, true}));
}

// The scan code is in the high byte and the character in the low one: Enter is 28*256 + 13 = 7181.
// F5 has no character, so its low byte is 0, and the scripted letter x comes with a high byte of
// 0.
TEST(BiosReadKey, TakesAWholeKeystroke) {
  std::vector<int> read;
  EXPECT_EQ(RunHeadless("F5 Enter x Esc",
                        [&] {
                          for (int i = 0; i < 4; ++i) read.push_back(BiosReadKey());
                        }),
            0);
  EXPECT_EQ(read, (std::vector<int>{63 * 256, 28 * 256 + 13, 'x', 1 * 256 + 27}));
}

// The held-back byte belongs to ReadKey, while BiosReadKey takes the next whole key of the script.
// Reading F5 in between must neither return the 72 nor lose it.
TEST(BiosReadKey, GoesPastTheByteReadKeyHoldsBack) {
  std::vector<int> read;
  EXPECT_EQ(RunHeadless("Up F5 c",
                        [&] {
                          read.push_back(ReadKey());      // 0 of Up; 72 is held back
                          read.push_back(BiosReadKey());  // F5 whole
                          read.push_back(ReadKey());      // the held-back 72 is still there
                          read.push_back(ReadKey());
                        }),
            0);
  EXPECT_EQ(read, (std::vector<int>{0, 63 * 256, 72, 'c'}));
}

TEST(ReadKey, TheRunEndsWithStatus3AndAMessageWhenTheScriptIsUsedUp) {
  const auto result = test::RunHeadlessCapturing(test::HeadlessOptions("q"), [] {
    // Takes the q; the second call finds the script empty and ends the run.
    ReadKey();
    ReadKey();
  });
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_NE(result.stderr_text.find("input script ended"), std::string::npos);
}

// The clock moves by the delays alone, and a call is stamped with the time at which it starts: the
// second Delay is logged at 5 and moves the clock to 10, and the 75 after it leads to 85. Sound(0)
// is recorded as a sound, not as nosound.
TEST(SpeakerTrace, RecordsEachCallWithItsVirtualTime) {
  EXPECT_EQ(RunHeadless("",
                        [] {
                          Sound(500);
                          Delay(5);
                          Sound(400);
                          Delay(5);
                          NoSound();
                          Delay(75);
                          Sound(0);
                        }),
            0);
  // The trace is read after the run has ended, so it has to outlive the session.
  EXPECT_EQ(platform::TraceLines(),
            (std::vector<std::string>{"0 sound 500", "0 delay 5", "5 sound 400", "5 delay 5",
                                      "10 nosound", "10 delay 75", "85 sound 0"}));
}

TEST(SpeakerTrace, IsNotKeptUnlessAskedFor) {
  platform::Options options = test::HeadlessOptions();
  options.keep_trace = false;
  EXPECT_EQ(RunHeadless(options,
                        [] {
                          Sound(700);
                          Delay(10);
                        }),
            0);
  EXPECT_TRUE(platform::TraceLines().empty());
}

// No session is started here: writing a line and clearing the screen must work without one, unlike
// the calls in the next test.
TEST(Console, WriteConsoleLineEndsTheLineOnStandardError) {
  testing::internal::CaptureStderr();
  WriteConsoleLine("Graphics error: Must have EGA/VGA capability to display Graph.");
  ClrScr();  // the text screen is not wiped: the line stays readable
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Graphics error: Must have EGA/VGA capability to display Graph.\n");
}

TEST(Console, CallsOutsideASessionAreAProgrammingError) {
  // Stops the test if a session is active, since the calls below would then have no reason to
  // throw.
  ASSERT_FALSE(platform::HasActiveSession());
  EXPECT_THROW(KeyPressed(), std::logic_error);
  EXPECT_THROW(Delay(1), std::logic_error);
}

// A pipe opened blocking, as a shell makes it, with room for a little: the
// write takes what fits, then gives up at its deadline instead of waiting
// for the reader. It runs in a child with an alarm, so a write that waits
// for ever ends the child instead of the test program.
TEST(WriteQuietly, GivesUpOnABlockingPipeThatIsNotRead) {
  const int seen = test::RunInChild([] {
    int ends[2];
    if (::pipe(ends) != 0) return 100;
    // Full, then a few pages read back out.
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
    const std::string page(4096, 'f');
    while (::write(ends[1], page.data(), page.size()) > 0) {
    }
    std::string drained(3 * 4096, '\0');
    if (::read(ends[0], drained.data(), drained.size()) != 3 * 4096) return 101;
    ::fcntl(ends[1], F_SETFL, 0);
    ::alarm(60);
    const std::string data(10 * 4096, 'x');
    const bool written = platform::WriteQuietly(
        ends[1], data, std::chrono::steady_clock::now() + std::chrono::milliseconds(200));
    int wrong = written ? 1 : 0;
    // What went in is a whole part of the data: the rest of the old filling,
    // then only x's.
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    std::string in(70000, '\0');
    const ssize_t n = ::read(ends[0], in.data(), in.size());
    in.resize(n > 0 ? static_cast<size_t>(n) : 0);
    const size_t xs = in.size() - std::min(in.size(), in.find('x'));
    if (xs == 0 || xs > 3 * 4096) wrong |= 2;
    return wrong;
  });
  EXPECT_EQ(seen, 0) << "1: reported as written, 2: not the part that fits; -1: it waited";
}

}  // namespace
}  // namespace dealwise
