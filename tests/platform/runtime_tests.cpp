// Run-time services: parameters, the time of day, random numbers and the
// number and character conversions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/runtime.h"
#include "support/headless_run.h"

namespace dealwise {
namespace {

// Exercises the run-time services through their public calls. Parameters, clock and random numbers
// are called inside RunHeadless, with At fixing the start clock in hundredths of a second so that
// times and seeds repeat exactly. Val, UpCase and Halt are called with no run around them, so they
// must keep working without a session.
platform::Options At(uint32_t clock_cs) {
  platform::Options options = test::HeadlessOptions();
  options.clock_start_cs = clock_cs;
  return options;
}

TEST(Params, AreTheCommandLineWordsFromOne) {
  platform::Options options = test::HeadlessOptions();
  options.params = {"s", "Tg"};
  EXPECT_EQ(test::RunHeadless(options,
                              [] {
                                EXPECT_EQ(ParamCount(), 2);
                                EXPECT_EQ(ParamStr(1), "s");
                                EXPECT_EQ(ParamStr(2), "Tg");
                                // Index 0 gives an empty string and not the program's path, the
                                // same as an index past the end or below zero.
                                EXPECT_EQ(ParamStr(0), "");
                                EXPECT_EQ(ParamStr(3), "");
                                EXPECT_EQ(ParamStr(-1), "");
                              }),
            0);
  EXPECT_EQ(test::RunHeadless("", [] { EXPECT_EQ(ParamCount(), 0); }), 0);
}

std::array<int, 4> Now() {
  uint16_t h, m, s, cs;
  GetTime(h, m, s, cs);
  return {h, m, s, cs};
}

TEST(GetTime, IsTheStartClockPlusTheVirtualTime) {
  // This comes to 4951025 hundredths of a second since midnight.
  const uint32_t start = ((13u * 60 + 45) * 60 + 10) * 100 + 25;  // 13:45:10.25
  EXPECT_EQ(test::RunHeadless(At(start),
                              [] {
                                EXPECT_EQ(Now(), (std::array<int, 4>{13, 45, 10, 25}));
                                // Delay takes milliseconds and moves the virtual clock: 49780 ms
                                // is 4978 hundredths, and 4951025 + 4978 = 4956003, which carries
                                // through seconds and minutes to 13:46:00.03.
                                Delay(49780);  // 49.78 s later
                                EXPECT_EQ(Now(), (std::array<int, 4>{13, 46, 0, 3}));
                              }),
            0);
}

std::vector<uint16_t> DrawsAfterRandomize(uint32_t clock_cs, int n) {
  std::vector<uint16_t> draws;
  test::RunHeadless(At(clock_cs), [&] {
    Randomize();
    for (int i = 0; i < n; ++i) draws.push_back(Random(52));
  });
  return draws;
}

TEST(Random, IsSeededFromTheTimeOfDay) {
  EXPECT_EQ(DrawsAfterRandomize(4320000, 20), DrawsAfterRandomize(4320000, 20));
  // One hundredth of a second is enough to change the seed.
  EXPECT_NE(DrawsAfterRandomize(4320000, 20), DrawsAfterRandomize(4320001, 20));
  // Within one run the virtual clock moves on, so each Randomize differs.
  std::vector<uint16_t> first, second;
  test::RunHeadless(At(0), [&] {
    Randomize();
    for (int i = 0; i < 20; ++i) first.push_back(Random(52));
    // 10 ms is one hundredth of a second, the smallest step the start clock can express.
    Delay(10);
    Randomize();
    for (int i = 0; i < 20; ++i) second.push_back(Random(52));
  });
  EXPECT_NE(first, second);
}

// The draws are fixed by the seed alone, whatever standard library the
// build uses: the browser build deals as the desktop build does.
TEST(Random, DrawsTheSameCardsInEveryBuild) {
  // A change to the seeding, the generator or the reduction to the range breaks this list, and
  // with it the same deal for the same clock.
  EXPECT_EQ(DrawsAfterRandomize(4320000, 12),
            (std::vector<uint16_t>{30, 47, 43, 45, 24, 42, 4, 33, 12, 8, 1, 0}));
}

TEST(Random, CoversTheRangeEvenly) {
  for (const uint16_t range :
       {uint16_t{1}, uint16_t{2}, uint16_t{52}, uint16_t{1000}, uint16_t{65535}}) {
    // About 100 draws for each bucket and at least 1000 in all: range 2 gets 1000, range 52 gets
    // 5200, and 65535 is capped at 1000 buckets and 100000 draws.
    const int draws = std::max(100 * static_cast<int>(std::min<uint16_t>(range, 1000)), 1000);
    std::vector<int> counts(std::min<int>(range, 1000), 0);
    int out_of_range = 0;
    test::RunHeadless(At(123456), [&] {
      Randomize();
      for (int i = 0; i < draws; ++i) {
        const uint16_t r = Random(range);
        if (r >= range) {
          ++out_of_range;
        } else {
          // Up to range 1000 the bucket is r itself. For 65535, the largest r, 65534, lands in
          // 65534 * 1000 / 65535 = 999, the last bucket.
          ++counts[r * counts.size() / range];
        }
      }
    });
    EXPECT_EQ(out_of_range, 0) << range;
    // Chi-square against the uniform count; the bound is far past chance
    // (about 6 standard deviations) but well below a skewed generator.
    const double expected = static_cast<double>(draws) / static_cast<double>(counts.size());
    double chi2 = 0;
    for (int c : counts) chi2 += (c - expected) * (c - expected) / expected;
    const double dof = static_cast<double>(counts.size()) - 1.0;
    // Range 1 has one bucket, so chi2 and dof are both 0 and only the + 1 lets the strict
    // comparison pass. For range 52 the limit is about 112.6.
    EXPECT_LT(chi2, dof + 6 * std::sqrt(2 * dof) + 1) << range;
  }
}

TEST(Random, OfZeroIsZero) {
  test::RunHeadless("", [] {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random(0), 0);
  });
}

// A code of 0 means success; otherwise it is the position, counted from 1, where the conversion
// failed.
struct ValCase {
  std::string text;
  int32_t value;
  int16_t code;
};

TEST(Val, ConvertsWholeNumbersAndPointsAtTheFirstBadCharacter) {
  // Text that ends too early fails one past its end, so "-" gives 2. A number too large fails at
  // the digit that no longer fits, so fourteen nines give 10, while 2147483648 is accepted only
  // after a minus sign.
  const std::vector<ValCase> cases = {
      {"0", 0, 0},
      {"42", 42, 0},
      {"-5", -5, 0},
      {"+17", 17, 0},
      {"007", 7, 0},
      {"2147483647", 2147483647, 0},
      {"-2147483648", INT32_MIN, 0},
      {"", 0, 1},
      {"x", 0, 1},
      {"12a", 0, 3},
      {" 1", 0, 1},
      {"1 ", 0, 2},
      {"-", 0, 2},
      {"--1", 0, 2},
      {"2147483648", 0, 10},
      {"-2147483649", 0, 11},
      {"99999999999999", 0, 10},
  };
  for (const ValCase& c : cases) {
    // No case expects -99, so a result that Val leaves unwritten shows up.
    int32_t value = -99;
    int16_t code = -99;
    Val(c.text, value, code);
    EXPECT_EQ(code, c.code) << '"' << c.text << '"';
    if (c.code == 0) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(UpCase, ChangesOnlyTheLettersAToZ) {
  const std::vector<std::pair<int, int>> cases = {
      {'a', 'A'}, {'m', 'M'}, {'z', 'Z'}, {'A', 'A'}, {'Z', 'Z'}, {'`', '`'},   {'{', '{'},
      {'@', '@'}, {'[', '['}, {'1', '1'}, {0, 0},     {27, 27},   {0xE0, 0xE0}, {0xFF, 0xFF}};
  for (const auto& [in, out] : cases) EXPECT_EQ(UpCase(static_cast<uint8_t>(in)), out) << in;
}

TEST(Halt, ThrowsTheExitCode) {
  try {
    // Halt unwinds the stack with an exception instead of ending the process, so a catch-all
    // between it and the run would swallow the exit.
    Halt(42);
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 42);
    return;
  }
  FAIL() << "Halt returned";
}

}  // namespace
}  // namespace dealwise
