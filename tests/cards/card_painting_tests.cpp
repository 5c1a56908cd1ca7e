// Painting a card with its click and pause, and giving the pictures back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card_loader.h"
#include "cards/card_painting.h"
#include "cards_fixture.h"
#include "support/case_name.h"

namespace dealwise::test {
namespace {

using test::PrintTo;

const std::vector<TraceStep> kDealClick = {
    {"sound", 150}, {"delay", 10}, {"sound", 190}, {"delay", 10}, {"sound", 230}, {"delay", 10},
    {"sound", 270}, {"delay", 10}, {"sound", 310}, {"delay", 10}, {"nosound", 0}};
const std::vector<TraceStep> kDealPause = {{"delay", 75}};

std::vector<TraceStep> Joined(std::vector<TraceStep> a, const std::vector<TraceStep>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The test deck in memory, not on the heap, as the pictures the cards show.
class PaintCardTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    pictures_.reserve(kCodes);  // the table points into these strings
    for (int k = 0; k < kCodes; ++k) {
      pictures_.push_back(RecordOf(TestDeck(), k));
      CardImages[k] = reinterpret_cast<uint8_t*>(pictures_.back().data());
    }
  }
  std::vector<std::string> pictures_;
};

struct PaintCase {
  const char* name;
  bool sound_on;
  bool deal_pause;
  CardCode code;
  int16_t x, y;
  std::vector<TraceStep> steps;
  uint64_t ms;
};

class PaintOne : public PaintCardTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(PaintOne, PictureThenClickThenPause) {
  const PaintCase& c = GetParam();
  uint64_t took = 0;
  ScreenPixels screen{};
  const int code = RunHeadless(HeadlessOptions(), [&] {
    StartGraphics();
    SetFillStyle(SolidFill, Green);
    Bar(0, 0, 639, 349);
    SoundOn = c.sound_on;
    DealPause = c.deal_pause;
    DealDelay = 75;
    platform::ClearTrace();
    const uint64_t start = ElapsedMs();
    PaintCard(c.x, c.y, c.code);
    took = ElapsedMs() - start;
    screen = CopyScreen();
  });
  ASSERT_EQ(code, 0);
  EXPECT_EQ(TraceSteps(), c.steps);
  EXPECT_EQ(took, c.ms);
  int wrong = 0, outside = 0;
  for (int y = 0; y < platform::kScreenHeight; ++y)
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      const bool on_card = x >= c.x && x < c.x + kSide && y >= c.y && y < c.y + kSide;
      const uint8_t p = At(screen, x, y);
      if (on_card && p != TestColour(c.code, x - c.x, y - c.y)) ++wrong;
      if (!on_card && p != Green) ++outside;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, PaintOne,
    ::testing::Values(PaintCase{"click and pause", true, true, 7, 100, 50,
                                Joined(kDealClick, kDealPause), 125},
                      PaintCase{"click only", true, false, 0, 0, 0, kDealClick, 50},
                      PaintCase{"pause only", false, true, 52, 559, 269, kDealPause, 75},
                      PaintCase{"neither", false, false, 13, 300, 100, {}, 0}));

// A code outside the table stops the run instead of reading past it.
TEST_F(PaintCardTest, CodeOutsideTheTableIsRefused) {
  for (CardCode bad : {CardCode{53}, CardCode{-1}}) {
    bool painted = false;
    const int code = RunHeadless(HeadlessOptions(), [&] {
      StartGraphics();
      PaintCard(0, 0, bad);
      painted = true;
    });
    EXPECT_EQ(code, 1) << bad;
    EXPECT_FALSE(painted) << bad;
  }
}

// ---- Release ------------------------------------------------------------------

// Runs body and tells the Halt code it ended with, if any.
std::optional<int> HaltCodeOf(const std::function<void()>& body, int* exit_code) {
  std::optional<int> halt;
  *exit_code = RunHeadless(HeadlessOptions(), [&] {
    StartGraphics();
    try {
      body();
    } catch (const ProgramExit& exit) {
      halt = exit.code;
      throw;
    }
  });
  return halt;
}

TEST_F(CardsTest, ReleaseFreesEveryPictureAndShutsDown) {
  WriteFile("cardimg.dat", TestDeck());
  int exit_code = -1;
  std::size_t blocks_before = 0;
  const std::optional<int> halt = HaltCodeOf(
      [&] {
        LoadCardImages(52);
        blocks_before = platform::HeapBlocksInUse();
        ReleaseCardImages();
      },
      &exit_code);
  EXPECT_EQ(blocks_before, 53u);
  EXPECT_EQ(halt, 0);
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(platform::HeapBlocksInUse(), 0u);
  EXPECT_EQ(platform::HeapBytesInUse(), 0u);
  EXPECT_EQ(LastCardImage, 0);
  for (uint8_t* image : CardImages) EXPECT_EQ(image, nullptr);
}

// Before loading the table owns nothing: pictures placed from elsewhere are
// not handed to the heap (which would refuse them and stop the run).
TEST_F(PaintCardTest, ReleaseBeforeLoadingFreesNothing) {
  int exit_code = -1;
  const std::optional<int> halt = HaltCodeOf([] { ReleaseCardImages(); }, &exit_code);
  EXPECT_EQ(halt, 0);
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(CardImages[0], reinterpret_cast<uint8_t*>(pictures_[0].data()));
}

}  // namespace
}  // namespace dealwise::test
