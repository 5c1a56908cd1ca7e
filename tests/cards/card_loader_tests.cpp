// The card loader against good, missing, short, damaged and unreadable files,
// and its memory test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_file.h"
#include "cards/card_loader.h"
#include "cards/deck_places.h"
#include "cards_fixture.h"
#include "platform/executable_folder.h"
#include "support/case_name.h"
#include "support/forked_check.h"
#include "support/screen_probe.h"
#include "support/toolkit_fixture.h"

namespace dealwise::test {
namespace {

using test::PrintTo;

using Files = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// ---- Good files -----------------------------------------------------------

struct GoodCase {
  const char* name;
  Files files;
  uint32_t heap_bytes;
};

class GoodFile : public CardsTest, public ::testing::WithParamInterface<GoodCase> {};

TEST_P(GoodFile, LoadsEveryPicture) {
  const GoodCase& c = GetParam();
  for (const auto& [name, bytes] : c.files) WriteFile(name, bytes);
  std::vector<std::string> loaded;
  int16_t colour_after = -1;
  const LoadRun run = RunLoad({.heap_bytes = c.heap_bytes}, [&] {
    for (int k = 0; k < kCodes; ++k) {
      loaded.emplace_back(reinterpret_cast<const char*>(CardImages[k]), kCardImageBytes);
    }
    colour_after = GetColor();
  });
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_FALSE(run.halt_code);
  EXPECT_EQ(LastCardImage, 52);
  ASSERT_EQ(loaded.size(), static_cast<std::size_t>(kCodes));
  for (int k = 0; k < kCodes; ++k) {
    EXPECT_TRUE(loaded[k] == RecordOf(TestDeck(), k)) << "picture " << k;
  }
  // The pictures stay until they are released.
  EXPECT_EQ(run.blocks_in_use, 53u);
  EXPECT_EQ(run.bytes_in_use, 53u * 3570u);
  // The title screen writes in the colour the logo leaves.
  EXPECT_EQ(colour_after, Yellow);
}

INSTANTIATE_TEST_SUITE_P(
    Loader, GoodFile,
    ::testing::Values(GoodCase{"exact", {{"cardimg.dat", TestDeck()}}, 450000},
                      GoodCase{"bytes after the last record are ignored",
                               {{"cardimg.dat", TestDeck() + std::string(5000, '\x7f')}},
                               450000},
                      GoodCase{"upper-case name", {{"CARDIMG.DAT", TestDeck()}}, 450000},
                      GoodCase{"the lower-case name comes first",
                               {{"cardimg.dat", TestDeck()}, {"CARDIMG.DAT", "not a deck"}},
                               450000},
                      GoodCase{
                          "one byte more than needed", {{"cardimg.dat", TestDeck()}}, kNeed + 1}));

// ---- Failures ---------------------------------------------------------------

struct TextLine {
  int16_t x, y;
  std::string text;
};

// What the lines look like in the 8 x 8 font, left-aligned and centred on y.
PixelSet MessagePixels(const std::vector<TextLine>& lines) {
  platform::ResetGraphicsKernel();
  SetTextJustify(LeftText, CenterText);
  SetColor(White);
  for (const TextLine& line : lines) OutTextXY(line.x, line.y, line.text);
  PixelSet pixels = PixelsOf(White);
  platform::ResetGraphicsKernel();
  return pixels;
}

PixelSet ColourIn(const ScreenPixels& screen, uint8_t colour, const Box& area) {
  PixelSet set;
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x)
      if (At(screen, x, y) == colour) set.emplace(x, y);
  return set;
}

// Where the first pass had laid backs 1..backs when it stopped.
PixelSet BacksLaid(int backs) {
  PixelSet set;
  for (int k = 1; k <= backs; ++k) {
    const int left = 535 - 10 * k, top = kArcHeights[k - 1];
    for (int y = top; y < top + kSide; ++y)
      for (int x = left; x < left + kSide; ++x) set.emplace(x, y);
  }
  return set;
}

const std::vector<TextLine> kMissing = {
    {20, 20, "The file \"cardimg.DAT\" cannot be found."},
    {20, 30, "It must be in the current directory to load the cards."},
    {20, 50, "ABORTING....PRESS ANY KEY"}};

const std::vector<TextLine> kNoMemory = {
    {1, 7, "Free memory available is 224910. You need 224910."},
    {1, 17, "Not enough memory to load game -- aborting -- Press any key"}};

std::vector<TextLine> Damaged(const std::string& name, const std::string& why) {
  return {{20, 20, "The file \"" + name + "\" is damaged."},
          {20, 30, why},
          {20, 50, "ABORTING....PRESS ANY KEY"}};
}

// The deck with record k's header replaced.
std::string WithHeader(int k, uint8_t w_lo, uint8_t w_hi, uint8_t h_lo, uint8_t h_hi) {
  std::string deck = TestDeck();
  const std::size_t at = static_cast<std::size_t>(k) * kCardImageBytes;
  deck[at] = static_cast<char>(w_lo);
  deck[at + 1] = static_cast<char>(w_hi);
  deck[at + 2] = static_cast<char>(h_lo);
  deck[at + 3] = static_cast<char>(h_hi);
  return deck;
}

std::string FirstBytes(std::size_t n) { return TestDeck().substr(0, n); }

struct FailureCase {
  const char* name;
  Files files;
  uint32_t heap_bytes;
  std::vector<TextLine> message;
  int backs_laid;  // backs the first pass had painted from checked pictures
};

class LoadFailure : public CardsTest, public ::testing::WithParamInterface<FailureCase> {};

// The message over the light-blue screen, the alert, a key, status 1, and
// nothing left on the heap; only checked backs may show.
TEST_P(LoadFailure, MessageKeyAndStatusOne) {
  const FailureCase& c = GetParam();
  for (const auto& [name, bytes] : c.files) WriteFile(name, bytes);
  const LoadRun run = RunLoad({.heap_bytes = c.heap_bytes});
  EXPECT_EQ(run.halt_code, 1);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.steps, kChirp);
  EXPECT_EQ(run.blocks_in_use, 0u);
  EXPECT_EQ(LastCardImage, 0);
  for (uint8_t* image : CardImages) EXPECT_EQ(image, nullptr);

  const Box band{0, 0, 639, 60};
  EXPECT_EQ(ColourIn(run.screen, White, band), MessagePixels(c.message));
  const Box below{0, 61, 639, 349};
  EXPECT_EQ(ColourIn(run.screen, kBackColour, below), BacksLaid(c.backs_laid));
  std::size_t other = 0;
  for (int y = 0; y <= 349; ++y)
    for (int x = 0; x <= 639; ++x) {
      const uint8_t p = At(run.screen, x, y);
      if (p != LightBlue && p != White && p != kBackColour) ++other;
    }
  EXPECT_EQ(other, 0u) << "pixels of a picture that was never to be shown";
}

// Without a key the message stays up: the run is still waiting when the
// script runs out.
TEST_P(LoadFailure, WaitsForAKey) {
  const FailureCase& c = GetParam();
  for (const auto& [name, bytes] : c.files) WriteFile(name, bytes);
  const LoadRun run = RunLoad({.script = "", .heap_bytes = c.heap_bytes});
  EXPECT_EQ(run.exit_code, 3);
}

// Closing the window on the message ends the run as a failed start too.
TEST_P(LoadFailure, ClosingTheWindowEndsWithStatusOne) {
  const FailureCase& c = GetParam();
  for (const auto& [name, bytes] : c.files) WriteFile(name, bytes);
  const LoadRun run = RunLoad({.script = "close", .heap_bytes = c.heap_bytes});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.blocks_in_use, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Loader, LoadFailure,
    ::testing::Values(
        FailureCase{"no file", {}, 450000, kMissing, 0},
        FailureCase{"a file of another name", {{"cardimg.da", TestDeck()}}, 450000, kMissing, 0},
        FailureCase{"largest block exactly what is needed",
                    {{"cardimg.dat", TestDeck()}},
                    kNeed,
                    kNoMemory,
                    0},
        FailureCase{"short of memory and no file either", {}, kNeed, kNoMemory, 0},
        FailureCase{"empty file",
                    {{"cardimg.dat", ""}},
                    450000,
                    Damaged("cardimg.dat", "It holds 0 of the 53 card pictures."),
                    0},
        FailureCase{"twenty pictures and part of one",
                    {{"cardimg.dat", FirstBytes(20 * 3570 + 1000)}},
                    450000,
                    Damaged("cardimg.dat", "It holds 20 of the 53 card pictures."),
                    19},
        FailureCase{"the last picture two bytes short",
                    {{"CARDIMG.DAT", FirstBytes(53 * 3570 - 2)}},
                    450000,
                    Damaged("CARDIMG.DAT", "It holds 52 of the 53 card pictures."),
                    51},
        FailureCase{"back of the wrong width",
                    {{"cardimg.dat", WithHeader(0, 79, 0, 80, 0)}},
                    450000,
                    Damaged("cardimg.dat", "Card picture 0 is not 81 x 81."),
                    0},
        FailureCase{"a face with a header high byte set",
                    {{"cardimg.dat", WithHeader(30, 80, 1, 80, 0)}},
                    450000,
                    Damaged("cardimg.dat", "Card picture 30 is not 81 x 81."),
                    29},
        FailureCase{"last face of the wrong height",
                    {{"cardimg.dat", WithHeader(52, 80, 0, 79, 0)}},
                    450000,
                    Damaged("cardimg.dat", "Card picture 52 is not 81 x 81."),
                    51}));

// A name that is there but is no file the loader can read: not the text for
// a missing file, but one that says it cannot be read.
const std::vector<TextLine> kUnreadable = {
    {20, 20, "The file \"cardimg.dat\" cannot be read."},
    {20, 30, "It must be a readable file to load the cards."},
    {20, 50, "ABORTING....PRESS ANY KEY"}};

TEST_F(CardsTest, DirectoryOrPipeOfThatNameCannotBeRead) {
  for (const bool pipe : {false, true}) {
    if (pipe) {
      std::filesystem::remove(dir_.path() / "cardimg.dat");
      ASSERT_EQ(::mkfifo(dir_.File("cardimg.dat").c_str(), 0600), 0);
    } else {
      std::filesystem::create_directory(dir_.path() / "cardimg.dat");
    }
    const LoadRun run = RunLoad();
    EXPECT_EQ(run.halt_code, 1) << pipe;
    EXPECT_EQ(ColourIn(run.screen, White, {0, 0, 639, 60}), MessagePixels(kUnreadable)) << pipe;
    EXPECT_EQ(run.blocks_in_use, 0u) << pipe;
  }
}

// The upper-case name is still found beside an unreadable lower-case one.
TEST_F(CardsTest, UnreadableNameGivesWayToTheOtherSpelling) {
  std::filesystem::create_directory(dir_.path() / "cardimg.dat");
  WriteFile("CARDIMG.DAT", TestDeck());
  const LoadRun run = RunLoad();
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(LastCardImage, 52);
}

// The file is opened once, when it is found, and read through that open: a
// name swapped for a pipe in between (which a second open would wait on
// for ever) changes nothing.
TEST_F(CardsTest, TheFileFoundIsTheFileRead) {
  WriteFile("cardimg.dat", TestDeck());
  const FoundCardFile found = FindCardFile();
  ASSERT_TRUE(found.file);
  EXPECT_EQ(found.name, "cardimg.dat");
  std::filesystem::remove(dir_.path() / "cardimg.dat");
  ASSERT_EQ(::mkfifo(dir_.File("cardimg.dat").c_str(), 0600), 0);
  std::string record(kCardImageBytes, '\0');
  EXPECT_EQ(ReadCardRecord(found.file.get(), reinterpret_cast<uint8_t*>(record.data())),
            RecordCheck::Whole);
  EXPECT_TRUE(record == RecordOf(TestDeck(), 0));
}

// The folders are tried in order and the first that holds a file of the
// deck's name decides, so that a deck in the current folder always wins and
// a broken one there is reported rather than passed over.
TEST_F(CardsTest, FoldersAreTriedInOrderAndTheFirstWithTheNameDecides) {
  const std::filesystem::path installed = dir_.path() / "installed";
  const std::filesystem::path other = dir_.path() / "other";
  std::filesystem::create_directories(installed);
  std::filesystem::create_directories(other);
  WriteFileBytes((installed / "cardimg.dat").string(), TestDeck());
  WriteFileBytes((other / "CARDIMG.DAT").string(), TestDeck());
  const std::vector<std::string> folders = {"", installed.string(), other.string()};

  // Nothing in the current folder: the installed one gives its deck.
  FoundCardFile found = FindCardFile(folders);
  EXPECT_TRUE(found.file);
  EXPECT_EQ(found.folder, installed.string());
  EXPECT_EQ(found.name, "cardimg.dat");

  // Only a later folder holds it, under the other spelling.
  found = FindCardFile({"", (dir_.path() / "none").string(), other.string()});
  EXPECT_TRUE(found.file);
  EXPECT_EQ(found.folder, other.string());
  EXPECT_EQ(found.name, "CARDIMG.DAT");

  // A deck in the current folder wins.
  WriteFile("cardimg.dat", TestDeck());
  found = FindCardFile(folders);
  EXPECT_TRUE(found.file);
  EXPECT_EQ(found.folder, "");

  // A folder of the deck's name there is reported, not passed over.
  std::filesystem::remove(dir_.path() / "cardimg.dat");
  std::filesystem::create_directory(dir_.path() / "cardimg.dat");
  found = FindCardFile(folders);
  EXPECT_FALSE(found.file);
  EXPECT_TRUE(found.unreadable);
  EXPECT_EQ(found.folder, "");

  // Found nowhere: no file, nothing unreadable.
  found = FindCardFile({(dir_.path() / "none").string()});
  EXPECT_FALSE(found.file);
  EXPECT_FALSE(found.unreadable);
}

// The game's own folders: the current one first, then the installed deck's
// folder seen from this program's folder, then the configured one.
TEST(DeckFolders, AreTheCurrentTheProgramsAndTheConfiguredFolder) {
  const std::filesystem::path from_program =
      std::filesystem::path(platform::ExecutableFolder()) / DEALWISE_DECK_FROM_PROGRAM;
  EXPECT_EQ(DeckFolders(), (std::vector<std::string>{"", from_program.lexically_normal().string(),
                                                     DEALWISE_DECK_FOLDER}));
}

// Checked as an ordinary user in a child process: root reads any file.
TEST_F(CardsTest, FileWithoutReadPermissionCannotBeRead) {
  WriteFile("cardimg.dat", TestDeck());
  ASSERT_EQ(chmod(dir_.File("cardimg.dat").c_str(), 0), 0);
  const int seen = RunWithoutRoot(dir_.path(), [&] {
    const LoadRun run = RunLoad();
    if (run.halt_code != 1) return 1;
    if (ColourIn(run.screen, White, {0, 0, 639, 60}) != MessagePixels(kUnreadable)) return 2;
    if (run.blocks_in_use != 0) return 3;
    return 0;
  });
  EXPECT_EQ(seen, 0) << "1: no failure, 2: another message, 3: heap left, 99: still root";
}

// With the sound on, a short file has sounded the steps it got through
// before the alert.
TEST_F(CardsTest, ShortFileSoundsTheStepsReadBeforeTheAlert) {
  WriteFile("cardimg.dat", FirstBytes(5 * 3570));
  const LoadRun run = RunLoad({.sound_on = true});
  std::vector<TraceStep> expected = PassTones(5);
  expected.insert(expected.end(), kChirp.begin(), kChirp.end());
  EXPECT_EQ(run.steps, expected);
  EXPECT_EQ(run.halt_code, 1);
}

// The picture table holds codes 0 to 52: a count past it, or one that loads
// no face, is refused before anything is allocated or read.
TEST_F(CardsTest, CountOutsideTheTableIsRefused) {
  WriteFile("cardimg.dat", TestDeck());
  for (int32_t count : {53, 0, -1}) {
    bool returned = false;
    const int code = RunHeadless(HeadlessOptions(), [&] {
      StartGraphics();
      LoadCardImages(count);
      returned = true;
    });
    EXPECT_EQ(code, 1) << count;
    EXPECT_FALSE(returned) << count;
    EXPECT_EQ(platform::HeapBlocksInUse(), 0u) << count;
  }
}

// ---- The record check on its own ---------------------------------------------

struct HeaderCase {
  std::array<uint8_t, 4> header;
  RecordCheck check;
};

TEST(CardHeader, OnlyEightyByEightyIsACard) {
  const std::vector<HeaderCase> cases = {
      {{80, 0, 80, 0}, RecordCheck::Whole},     {{79, 0, 80, 0}, RecordCheck::WrongSize},
      {{80, 0, 81, 0}, RecordCheck::WrongSize}, {{80, 1, 80, 0}, RecordCheck::WrongSize},
      {{80, 0, 80, 1}, RecordCheck::WrongSize}, {{0, 80, 0, 80}, RecordCheck::WrongSize},
      {{0, 0, 0, 0}, RecordCheck::WrongSize},
  };
  for (const HeaderCase& c : cases) {
    EXPECT_EQ(CheckCardHeader(c.header.data()), c.check)
        << int{c.header[0]} << " " << int{c.header[1]} << " " << int{c.header[2]} << " "
        << int{c.header[3]};
  }
}

}  // namespace
}  // namespace dealwise::test
