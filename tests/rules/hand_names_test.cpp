/*
 * Checks the text that HandName returns for a hand class. Class 2 is built from LowPairName in
 * capitals followed by " OR BETTER", while the other classes tested have fixed names, and the
 * numbers tested outside 1 to 10 give an empty text.
 */
#include "rules/hand_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "rules/game_state.h"

namespace dealwise {
namespace {

struct NameCase {
  const char* low_pair;
  int16_t hand_class;
  const char* name;
  friend void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.low_pair << " class " << c.hand_class;
  }
};

class HandNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(HandNameTest, NamesTheClass) {
  // Must be set before the call, since HandName reads it to name class 2.
  LowPairName = GetParam().low_pair;
  EXPECT_EQ(HandName(GetParam().hand_class), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    AllClasses, HandNameTest,
    testing::Values(NameCase{"Jacks", 1, "SORRY, NO WIN"}, NameCase{"Jacks", 2, "JACKS OR BETTER"},
                    NameCase{"Tens", 2, "TENS OR BETTER"}, NameCase{"Jacks", 3, "TWO PAIR"},
                    NameCase{"Jacks", 4, "THREE OF A KIND"}, NameCase{"Jacks", 5, "STRAIGHT"},
                    NameCase{"Jacks", 6, "FLUSH"}, NameCase{"Jacks", 7, "FULL HOUSE"},
                    NameCase{"Jacks", 8, "FOUR OF A KIND"}, NameCase{"Tens", 9, "STRAIGHT FLUSH"},
                    NameCase{"Tens", 10, "ROYAL FLUSH"}, NameCase{"Jacks", 0, ""},
                    NameCase{"Jacks", 11, ""}, NameCase{"Jacks", -1, ""}));

// The name is made anew from LowPairName at each call, so a changed setting shows at once.
TEST(HandName, PairNameFollowsEverySwitch) {
  LowPairName = "Tens";
  EXPECT_EQ(HandName(2), "TENS OR BETTER");
  LowPairName = "Jacks";
  EXPECT_EQ(HandName(2), "JACKS OR BETTER");
  // Only the letters a..z change: whatever else the name holds stays.
  LowPairName = "x-9y";
  EXPECT_EQ(HandName(2), "X-9Y OR BETTER");
}

TEST(HandName, EveryNameFitsTheResultText) {
  for (const char* low_pair : {"Jacks", "Tens"}) {
    LowPairName = low_pair;
    for (int16_t k = 1; k <= 10; ++k) {
      const std::string name = HandName(k);
      // Assigning and reading back reveals a name that ResultText cannot hold whole. An empty name
      // would survive that too, hence the separate check that it is not empty.
      ResultText = name;
      EXPECT_EQ(ResultText.str(), name) << "class " << k;
      EXPECT_FALSE(name.empty());
    }
  }
}

}  // namespace
}  // namespace dealwise
