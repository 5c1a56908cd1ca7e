// The dealwise-odds command line: its options, its refusals and its hold rankings.
#include "odds/odds_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "odds/hold_choice.h"
#include "odds/odds_report.h"
#include "support/brute_force.h"

namespace dealwise {
namespace {

// What one call of RunOdds leaves behind: its status and the text of both streams, kept apart so
// that a test can require one of them to be empty.
struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

// Calls RunOdds in this process with string streams in place of the real ones. The arguments start
// after the program's name.
CommandRun RunWith(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunOdds(args, out, err);
  return {status, out.str(), err.str()};
}

// Parses without running a report, in both spellings of an option: the value as the next argument,
// and the value joined on with "=".
TEST(OddsArguments, ReadTheTableAndTheHand) {
  OddsRequest request;
  std::string error;
  ASSERT_TRUE(ParseOddsArguments(
      {"--tens", "--multiples", "0,2,3,4,6,9,25,50,9999", "--hand", "ah Kd qC jS 9s"}, request,
      error))
      << error;
  EXPECT_EQ(request.table.pairs, PairRule::Tens);
  EXPECT_EQ(request.table.multiples, (std::array<int, 9>{0, 2, 3, 4, 6, 9, 25, 50, 9999}));
  ASSERT_TRUE(request.has_hand);
  // Ranks and suits are read in either case. An ace has rank 1, and the suits count hearts 0,
  // diamonds 1, clubs 2, spades 3, so "Kd" becomes {13, 1}.
  EXPECT_EQ(request.hand,
            (FiveCards{Card{1, 0}, Card{13, 1}, Card{12, 2}, Card{11, 3}, Card{9, 3}}));

  // Commas separate cards as well as spaces do, T stands for ten, and a leading zero is harmless:
  // "01" is read as 1. Without --tens the pair rule stays Jacks.
  OddsRequest joined;
  ASSERT_TRUE(ParseOddsArguments({"--hand=TH,JH,QH,KH,AH", "--multiples=1,1,1,1,1,1,1,1,01"},
                                 joined, error))
      << error;
  EXPECT_EQ(joined.hand[0], (Card{10, 0}));
  EXPECT_EQ(joined.table.multiples[8], 1);
  EXPECT_EQ(joined.table.pairs, PairRule::Jacks);

  // A fresh request, so what is checked here are the defaults and not values left by the parses
  // above.
  OddsRequest none;
  ASSERT_TRUE(ParseOddsArguments({}, none, error));
  EXPECT_EQ(none.table.multiples, (std::array<int, 9>{1, 2, 3, 4, 6, 9, 25, 50, 100}));
  EXPECT_FALSE(none.has_hand);
}

// A command line that must be refused, with a piece of the message that only the right reason
// would give.
struct RefusalCase {
  std::vector<std::string> args;
  const char* says;
  // GoogleTest finds this through the argument's type when it reports a case. The brackets make an
  // empty argument visible as [] and show where one with spaces ends.
  friend void PrintTo(const RefusalCase& c, std::ostream* out) {
    for (const auto& a : c.args) *out << "[" << a << "] ";
  }
};

class OddsRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(OddsRefusalTest, ExitsWithUsageStatusAndSaysWhy) {
  const CommandRun run = RunWith(GetParam().args);
  EXPECT_EQ(run.status, kOddsUsageError);
  EXPECT_EQ(run.out, "");
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // message begins with the program's name.
  EXPECT_EQ(run.err.rfind("dealwise-odds: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
}

// The twenty-digit number does not fit in 64 bits and must still be reported as too large, not
// wrap round to something in range. In the last case a second --multiples is allowed as such: the
// refusal is for its own eight numbers.
INSTANTIATE_TEST_SUITE_P(
    Multiples, OddsRefusalTest,
    testing::Values(
        RefusalCase{{"--multiples", "1,2,3,4,6,9,25,50"}, "but 8 were given"},
        RefusalCase{{"--multiples", "1,2,3,4,6,9,25,50,100,5"}, "more were given"},
        RefusalCase{{"--multiples", "1,2,3,4,6,9,25,50,10000"}, "10000 is more than 9999"},
        RefusalCase{{"--multiples", "1,2,3,4,6,9,25,50,99999999999999999999"}, "is more than 9999"},
        RefusalCase{{"--multiples", "1,2,-3,4,6,9,25,50,100"}, "'-3' is not a whole number"},
        RefusalCase{{"--multiples", "1,2,,4,6,9,25,50,100"}, "'' is not a whole number"},
        RefusalCase{{"--multiples", "1,2,3,4,6,9,25,50,1e2"}, "'1e2' is not a whole number"},
        RefusalCase{{"--multiples", "1, 2,3,4,6,9,25,50,100"}, "' 2' is not a whole number"},
        RefusalCase{{"--multiples", ""}, "'' is not a whole number"},
        RefusalCase{{"--multiples"}, "--multiples needs a value"},
        RefusalCase{{"--multiples", "1,2,3,4,6,9,25,50,100", "--multiples=1,2,3,4,6,9,25,50"},
                    "but 8 were given"}));

// Unlike --multiples, --tables may be given only once. The test creates neither a.txt nor b.txt,
// so the repeat has to be reported ahead of any trouble reading them.
INSTANTIATE_TEST_SUITE_P(
    Tables, OddsRefusalTest,
    testing::Values(RefusalCase{{"--tables"}, "--tables needs a value"},
                    RefusalCase{{"--tables="}, "--tables needs the name of a file"},
                    RefusalCase{{"--tables", "a.txt", "--tables", "b.txt"},
                                "--tables is given twice"},
                    RefusalCase{{"--tables", "/nonexistent/tables.txt"},
                                "cannot read /nonexistent/tables.txt: No such file"}));

// Duplicates are found after the case of the letters is dropped, so "ah" and "Ah" are one card.
// With the hand left unquoted, --hand takes only "AH" and the next card is a stray argument; the
// message then points to the missing quotes.
INSTANTIATE_TEST_SUITE_P(
    Hands, OddsRefusalTest,
    testing::Values(RefusalCase{{"--hand", "AH KH QH JH"}, "but 4 were given"},
                    RefusalCase{{"--hand", "AH KH QH JH 9S 8S"}, "five cards, not more"},
                    RefusalCase{{"--hand", "AH KH QH JH AH"}, "AH is given twice"},
                    RefusalCase{{"--hand", "ah KH QH JH Ah"}, "AH is given twice"},
                    RefusalCase{{"--hand", "AH KH QH JH 1S"}, "'1S' has no valid rank"},
                    RefusalCase{{"--hand", "AH KH QH JH 10S"}, "'10S' is not a card"},
                    RefusalCase{{"--hand", "AH KH QH JH 9X"}, "'9X' has no valid suit"},
                    RefusalCase{{"--hand", ""}, "but 0 were given"},
                    RefusalCase{{"--hand"}, "--hand needs a value"},
                    RefusalCase{{"--hand", "AH", "KH", "QH", "JH", "9S"}, "in one quoted argument"},
                    RefusalCase{{"--tens", "AH"},
                                "unexpected argument 'AH' (give the five cards in one quoted"},
                    RefusalCase{{"--hand", "AH KH QH JH 9S", "--hand", "2C 3C 4C 5C 6C"},
                                "--hand is given twice"}));

// --tens is a plain switch: with a value joined on, the whole text "--tens=yes" counts as an
// unknown option.
INSTANTIATE_TEST_SUITE_P(Options, OddsRefusalTest,
                         testing::Values(RefusalCase{{"--jacks"}, "unknown option '--jacks'"},
                                         RefusalCase{{"-t"}, "unknown option '-t'"},
                                         RefusalCase{{"--tens=yes"}, "unknown option '--tens=yes'"},
                                         RefusalCase{{"tens"}, "unexpected argument 'tens'"}));

TEST(OddsCommand, HelpShowsUsageAndExamples) {
  const CommandRun run = RunWith({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("Usage: dealwise-odds", 0), 0u);
  EXPECT_NE(run.out.find("dealwise-odds --hand \"AH KH QH JH 9S\""), std::string::npos);
}

// An output that takes nothing, as a full disk does.
class RefusingBuffer : public std::streambuf {
 protected:
  // The buffer has no room of its own, so the first character written already comes here.
  // Returning eof makes the stream set its bad bit, which is how a writer learns of the failure.
  int_type overflow(int_type) override { return traits_type::eof(); }
};

// Each kind of output is tried, since a check made only after the table report would let a lost
// help text or version pass as success. Status 1 keeps this apart from a refused command line.
TEST(OddsCommand, AnOutputThatFailsGivesStatus1AndSaysSo) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"--help"}, {"--version"}, {"--hand", "AH KH QH JH 9S"}, {"--strategy"}}) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    EXPECT_EQ(RunOdds(args, out, err), 1) << testing::PrintToString(args);
    EXPECT_EQ(err.str().rfind("dealwise-odds: the output could not be written", 0), 0u)
        << err.str();
  }
}

// Anywhere among the options, as --help; nothing else is printed.
TEST(OddsCommand, VersionIsTheProjectsVersion) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, std::vector<std::string>{"--tens", "--version"}}) {
    const CommandRun run = RunWith(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The macro has to be a string literal, as it is joined to its neighbours when compiled.
    // Comparing the whole output also shows that --tens added no report.
    EXPECT_EQ(run.out, "dealwise-odds " DEALWISE_VERSION "\n");
  }
  // --version takes no value, so a joined one is a usage error.
  EXPECT_EQ(RunWith({"--version=1"}).status, kOddsUsageError);
}

TEST(OddsCommand, TableReportGivesTheExactReturnAndEveryClass) {
  const CommandRun run = RunWith({"--multiples", "1,2,3,4,6,9,25,50,800"});
  EXPECT_EQ(run.status, 0);
  // The fraction and the percentage below are one value in two forms: 1653526326983 /
  // 1661102543100 is about 0.99543904.
  EXPECT_NE(run.out.find("exactly 1653526326983 / 1661102543100"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("return with best play: 99.5439"), std::string::npos) << run.out;
  for (int k = 1; k <= kClassCount; ++k) {
    // The newline in front ties the name to the start of a row, so a mention elsewhere in a line
    // does not count.
    EXPECT_NE(run.out.find("\n" + HandNameOf(k, PairRule::Jacks) + " "), std::string::npos) << k;
  }
  EXPECT_NE(run.out.find("Variance"), std::string::npos);
}

// Several tables in one run: each printed just as a run of its own would
// print it, one after the other with a blank line between; the file's tables
// come after those of --multiples.
TEST(OddsCommand, SeveralTablesPrintWhatSeparateRunsPrint) {
  const std::string nine_six = "1,2,3,4,6,9,25,50,800", eight_five = "1,2,3,4,5,8,25,50,800",
                    odd = "0,9999,0,0,0,0,0,0,1";
  const std::string file = testing::TempDir() + "odds_tables.txt";
  {
    std::ofstream tables(file, std::ios::binary);
    // Covers what a tables file may hold besides tables: a comment, a blank line, a line ending in
    // "\r\n" and a last line with no ending at all. Binary mode above keeps those bytes as
    // written.
    tables << "# a comment, then a blank line\n\n" << eight_five << "\r\n" << odd;
  }
  // The extra options go to the single runs and to the joint ones alike, so they must apply to
  // every table of a run and not just to one.
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{}, {"--tens"}, {"--hand", "AH KH QH JH 9S"}}) {
    // Takes its arguments by value because it appends the extra options to them.
    auto run_of = [&](std::vector<std::string> args) {
      args.insert(args.end(), extra.begin(), extra.end());
      const CommandRun run = RunWith(args);
      EXPECT_EQ(run.status, 0) << run.err;
      return run.out;
    };
    // One newline between two reports gives the blank line; none follows the last report.
    const std::string expected = run_of({"--multiples", nine_six}) + "\n" +
                                 run_of({"--multiples", eight_five}) + "\n" +
                                 run_of({"--multiples", odd});
    EXPECT_EQ(run_of({"--multiples", nine_six, "--multiples=" + eight_five, "--multiples", odd}),
              expected);
    // --tables stands first on the command line here, yet its two tables must still be printed
    // after the one from --multiples.
    EXPECT_EQ(run_of({"--tables", file, "--multiples", nine_six}), expected);
  }
  std::remove(file.c_str());
}

TEST(OddsCommand, ABadLineOfTheTablesFileIsNamedAndNothingIsPrinted) {
  const std::string file = testing::TempDir() + "odds_bad_tables.txt";
  {
    // The inner block closes the stream, so the text is in the file before the command reads it.
    std::ofstream tables(file);
    tables << "1,2,3,4,6,9,25,50,800\n\n1,2,3,4,6,9,25,50,x\n";
  }
  const CommandRun run = RunWith({"--tables", file});
  EXPECT_EQ(run.status, kOddsUsageError);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "dealwise-odds: " + file +
                         " line 3: a table needs nine whole numbers from 0 to 9999 separated by "
                         "commas: 'x' is not a whole number\nTry 'dealwise-odds --help'.\n");
  std::remove(file.c_str());
}

// Every row of the table of final hands reads as its name and four numbers,
// however wide a number grows: a share of 10,000% or more, a pays of 9999.
TEST(OddsCommand, TableColumnsStayApartForAnyTable) {
  for (const std::string multiples :
       {"1,2,3,4,6,9999,25,50,800", "9999,9999,9999,9999,9999,9999,9999,9999,9999",
        "0,0,0,0,0,0,0,0,1"}) {
    const CommandRun run = RunWith({"--multiples", multiples});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    int rows = 0;
    for (std::string line; std::getline(lines, line);) {
      for (int k = 1; k <= kClassCount; ++k) {
        const std::string name = HandNameOf(k, PairRule::Jacks);
        // Two spaces must follow the name, so a longer name that begins with the same words is not
        // taken for this one.
        if (line.rfind(name + "  ", 0) != 0) continue;
        ++rows;
        // The name may itself contain spaces, so it is cut off before the rest is split. Two
        // columns that had run together would then give three cells instead of four.
        std::istringstream row(line.substr(name.size()));
        std::vector<std::string> cells;
        for (std::string cell; row >> cell;) cells.push_back(cell);
        ASSERT_EQ(cells.size(), 4u) << multiples << ": " << line;
        EXPECT_EQ(cells[3].back(), '%') << multiples << ": " << line;
      }
    }
    // Without this count, a report in which no row was recognised would pass, as the checks inside
    // the loop would never run.
    EXPECT_EQ(rows, kClassCount) << run.out;
  }
  const CommandRun run = RunWith({"--multiples", "1,2,3,4,6,9999,25,50,800"});
  // The share is the multiple times the probability: 9999 x 0.0119686745 is about 119.6748, or
  // 11967.48%. The 84 is the rounded inverse of the probability, 1 / 0.0119686745 being about
  // 83.6.
  EXPECT_NE(run.out.find("FULL HOUSE         9999   0.0119686745            84  11967.477653%\n"),
            std::string::npos)
      << run.out;
}

// Four to a royal flush, ace to jack of hearts, with the nine of spades thrown: of the
// 47 draws the ten of hearts makes the royal, the 8 other hearts a flush, the 3 other
// tens a straight and the 12 other aces, kings, queens and jacks a paying pair.
TEST(HoldRanking, FourToARoyalIsWorthItsCountedDraws) {
  for (const std::array<int, 9>& multiples : {std::array<int, 9>{1, 2, 3, 4, 6, 9, 25, 50, 100},
                                              std::array<int, 9>{1, 2, 3, 4, 6, 9, 25, 50, 800},
                                              std::array<int, 9>{0, 2, 3, 7, 5, 9, 25, 50, 4000}}) {
    PayTable table;
    table.multiples = multiples;
    const auto ranked = RankHolds(BuildHoldTables(table), test::Hand("AH KH QH JH 9S"));
    const HoldValue& four = ranked[0].hold;
    // Bit 0 of a mask is the first card as dealt, so this holds the four hearts and throws the
    // nine, bit 4.
    EXPECT_EQ(four.mask, 0b01111u);
    // The multiples of the first table make this 100 + 8 x 6 + 3 x 4 + 12 x 1 = 172. Those of the
    // third, where a straight pays more than a flush and a pair nothing, make it 4000 + 40 + 21 +
    // 0 = 4061.
    const int64_t counted = table.PayoutOf(kRoyalFlush) + 8 * table.PayoutOf(kFlush) +
                            3 * table.PayoutOf(kStraight) + 12 * table.PayoutOf(kQualifyingPair);
    EXPECT_EQ(four.payout_total, counted);
    EXPECT_EQ(four.Draws(), 47);
    for (std::size_t i = 1; i < ranked.size(); ++i) {
      // Asked of neighbours in reverse: no hold may belong ahead of the one listed before it.
      EXPECT_FALSE(HoldGoesFirst(ranked[i].hold, ranked[i - 1].hold)) << "out of order at " << i;
    }
  }
}

TEST(HoldRanking, EqualValuesShareAPlaceAndAreMarked) {
  // Swapping hearts and spades maps this deal onto itself, the king of hearts onto the
  // king of spades: holding either king alone is worth exactly the same.
  const CommandRun run = RunWith({"--hand", "KH KS 2D 7C 9C"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The command above was given no multiples, so the default PayTable has to stand for the same
  // table if these places are to match its printed ones.
  const auto ranked = RankHolds(BuildHoldTables(PayTable{}), test::Hand("KH KS 2D 7C 9C"));
  // Places count from 1, so a 0 left here means the hold was not in the ranking. Otherwise two
  // missing holds would compare equal below.
  int heart_place = 0, spade_place = 0;
  for (const RankedHold& entry : ranked) {
    if (entry.hold.mask == 0b00001u) heart_place = entry.place;
    if (entry.hold.mask == 0b00010u) spade_place = entry.place;
    if (entry.hold.mask == 0b00001u || entry.hold.mask == 0b00010u) {
      EXPECT_TRUE(entry.tied);
    }
  }
  EXPECT_NE(heart_place, 0);
  EXPECT_EQ(heart_place, spade_place);
  const std::string place = std::to_string(heart_place) + "=";
  // A printed hold keeps the five cards in the order dealt, with "--" for each one thrown away.
  EXPECT_NE(run.out.find(place + "  KH -- -- -- --"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(place + "  -- KS -- -- --"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("= marks holds of exactly the same expected payout"), std::string::npos);
  // Holding the pair beats everything else: a single first place, not a tie.
  EXPECT_EQ(ranked[0].hold.mask, 0b00011u);
  EXPECT_FALSE(ranked[0].tied);
  // The pair has first place to itself, so the next hold is second; in a tie it would share place
  // 1.
  EXPECT_EQ(ranked[1].place, 2);
}

// With every multiple 0 all the payout totals are 0, so the order rests on the tie-break alone and
// all holds share place 1.
TEST(HoldRanking, NothingPaidMakesEveryHoldTie) {
  PayTable table;
  table.multiples = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  const auto ranked = RankHolds(BuildHoldTables(table), test::Hand("2C 7D 9H JS KC"));
  for (const RankedHold& entry : ranked) {
    EXPECT_EQ(entry.place, 1);
    EXPECT_TRUE(entry.tied);
    EXPECT_EQ(entry.hold.payout_total, 0);
  }
  // Among equals, more cards held first, then the leftmost cards.
  EXPECT_EQ(ranked[0].hold.mask, 0b11111u);
  // Five holds keep four cards. The one that throws the last card comes first, as it has the
  // leftmost four.
  EXPECT_EQ(ranked[1].hold.mask, 0b01111u);
  // The last of the 32 holds keeps nothing, having the fewest cards.
  EXPECT_EQ(ranked[31].hold.mask, 0u);
}

}  // namespace
}  // namespace dealwise
