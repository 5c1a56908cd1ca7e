// Writing the deck: a run that cannot write says so and leaves no half file;
// a run that can replaces the old file whole.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "make_deck/deck_file.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace dealwise::test {
namespace {

using deck::CardRecord;

std::vector<CardRecord> SomeRecords() {
  std::vector<CardRecord> records(deck::kDeckRecords);
  for (size_t k = 0; k < records.size(); ++k) records[k].fill(static_cast<uint8_t>(k + 1));
  return records;
}

std::string Joined(const std::vector<CardRecord>& records) {
  std::string bytes;
  for (const CardRecord& r : records) bytes.append(r.begin(), r.end());
  return bytes;
}

size_t FilesIn(const std::filesystem::path& dir) {
  return std::distance(std::filesystem::directory_iterator(dir), {});
}

TEST(DeckWriterTest, ReplacesAnOldFileWholeAndLeavesNothingElse) {
  TempDir dir;
  const std::string path = dir.File("cardimg.dat");
  WriteFileBytes(path, std::string(400000, 'x'));
  std::string error;
  ASSERT_TRUE(deck::WriteDeckFile(path, SomeRecords(), &error)) << error;
  EXPECT_EQ(ReadFileBytes(path), Joined(SomeRecords()));
  EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST(DeckWriterTest, AFailedWriteSaysWhereAndLeavesTheOldFile) {
  TempDir dir;
  struct Case {
    const char* what;
    std::string path;
  };
  // A folder that is not there, and a path that is a folder itself (the
  // temporary file can be made, the rename over the folder fails).
  std::filesystem::create_directory(dir.path() / "taken.dat");
  const std::vector<Case> cases = {
      {"missing folder", dir.File("no-such-folder/cardimg.dat")},
      {"folder in the way", dir.File("taken.dat")},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(deck::WriteDeckFile(c.path, SomeRecords(), &error)) << c.what;
    EXPECT_NE(error.find(c.path), std::string::npos) << c.what << ": " << error;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "taken.dat"));
  EXPECT_EQ(FilesIn(dir.path()), 1u) << "a temporary file was left behind";
}

struct ToolRun {
  int status;
  std::string output;
};

// The deck maker with the arguments as the shell splits them.
ToolRun RunMakeDeck(const std::string& args) {
  LaunchSpec launch;
  launch.argv = {"/bin/sh", "-c", std::string(MAKE_DECK) + " " + args};
  const CapturedRun run = RunCapturing(launch, std::chrono::milliseconds(120000));
  return {run.end.exited ? run.end.code : -1, run.output};
}

TEST(MakeDeckTest, WritesTheSameDeckAsTheBuildAndASheet) {
  TempDir dir;
  const ToolRun run = RunMakeDeck(dir.File("deck.dat") + " --sheet " + dir.File("sheet.png"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(ReadFileBytes(dir.File("deck.dat")), ReadFileBytes(DECK_FILE));
  EXPECT_EQ(ReadFileBytes(dir.File("sheet.png")).substr(0, 4), "\x89PNG");
}

TEST(MakeDeckTest, BadUseAndUnwritableOutputEndWithAMessageAndExitCode1) {
  TempDir dir;
  const std::string unwritable = dir.File("missing/cardimg.dat");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "usage: make_deck"},
      {"a.dat b.dat", "usage: make_deck"},
      {dir.File("x.dat") + " --sheet", "usage: make_deck"},
      {unwritable, unwritable},
  };
  for (const auto& [args, message] : cases) {
    const ToolRun run = RunMakeDeck(args);
    EXPECT_EQ(run.status, 1) << args;
    EXPECT_NE(run.output.find(message), std::string::npos) << args << ": " << run.output;
  }
  EXPECT_EQ(FilesIn(dir.path()), 0u);
}

// The deck is whole before the sheet is tried, so a failed sheet costs only
// the sheet.
TEST(MakeDeckTest, AnUnwritableSheetIsReportedAfterTheDeckIsWritten) {
  TempDir dir;
  const std::string sheet = dir.File("missing/sheet.png");
  const ToolRun run = RunMakeDeck(dir.File("deck.dat") + " --sheet " + sheet);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find(sheet), std::string::npos) << run.output;
  EXPECT_EQ(ReadFileBytes(dir.File("deck.dat")), ReadFileBytes(DECK_FILE));
}

}  // namespace
}  // namespace dealwise::test
