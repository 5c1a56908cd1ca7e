// The card image file as bytes: 53 records of 3570 bytes in the kernel's image
// layout, each a different picture.
#include <set>
#include <string>

#include "deck_fixture.h"

namespace dealwise::test {
namespace {

using DeckFileTest = DeckTest;

uint16_t Word(const char* at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(at[0]) | static_cast<uint8_t>(at[1]) << 8);
}

TEST_F(DeckFileTest, HoldsExactly53RecordsOf3570Bytes) { EXPECT_EQ(DeckBytes().size(), 189210u); }

TEST_F(DeckFileTest, EveryRecordIsAn81By81Image) {
  for (int k = 0; k < kRecords; ++k) {
    EXPECT_EQ(Word(Record(k)), 80) << "record " << k;
    EXPECT_EQ(Word(Record(k) + 2), 80) << "record " << k;
  }
}

// Each row is four plane slices of 11 bytes; pixels 81 to 87 of a slice are
// padding, the low seven bits of its last byte.
TEST_F(DeckFileTest, PaddingBitsAndTheTrailingWordAreZero) {
  for (int k = 0; k < kRecords; ++k) {
    const char* r = Record(k);
    for (int row = 0; row < kSide; ++row) {
      for (int plane = 0; plane < 4; ++plane) {
        const uint8_t last = static_cast<uint8_t>(r[4 + row * 44 + plane * 11 + 10]);
        EXPECT_EQ(last & 0x7F, 0) << "record " << k << " row " << row << " slice " << plane;
      }
    }
    EXPECT_EQ(Word(r + 3568), 0) << "record " << k;
  }
}

TEST_F(DeckFileTest, All53PicturesDiffer) {
  std::set<std::string> seen;
  for (int k = 0; k < kRecords; ++k) {
    EXPECT_TRUE(seen.emplace(Record(k), kRecordSize).second) << "record " << k << " repeats";
  }
}

// What GetImage takes back after PutImage is the record itself: the file
// holds nothing a painted card would not show.
TEST_F(DeckFileTest, RecordsSurviveAPaintAndTakeBack) {
  std::array<char, kRecordSize> again{};
  for (int k = 0; k < kRecords; ++k) {
    Decode(k);
    GetImage(0, 0, 80, 80, again.data());
    EXPECT_EQ(std::string(again.data(), kRecordSize), std::string(Record(k), kRecordSize))
        << "record " << k;
  }
}

}  // namespace
}  // namespace dealwise::test
