// The installed game finds its deck from any folder: the current folder first,
// then the installed deck's folder seen from the program (so that a moved
// installation still works), then the configured one; found nowhere, it
// names every folder it looked in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "install_run.h"

namespace dealwise::test {
namespace {

struct GameEnd {
  int status = -1;
  std::string stderr_text;
};

class DeckLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(tree.status(), 0) << tree.log();
    fs::create_directories(elsewhere);
    WriteFileBytes(script, "q\n");
  }

  // The game headless from folder, ended by Q on the title screen; without a
  // deck the Q only dismisses the loader's message and the status is 1.
  GameEnd Start(const fs::path& program, const fs::path& folder) const {
    const std::string err = tree.scratch().File("stderr.txt");
    GameEnd run;
    run.status = RunShell(
        "cd " + ShellQuote(folder.string()) +
        " && DEALWISE_VIDEO=headless DEALWISE_MOUSE=0 DEALWISE_INPUT=" + ShellQuote(script) +
        " timeout 60 " + ShellQuote(program.string()) + " > /dev/null 2> " + ShellQuote(err));
    run.stderr_text = ReadFileBytes(err);
    return run;
  }

  InstalledTree tree;
  const fs::path elsewhere = tree.scratch().path() / "elsewhere";
  const std::string script = tree.scratch().File("quit.txt");
};

TEST_F(DeckLookupTest, AMovedInstallationFindsItsDeckFromAnyFolder) {
  const fs::path moved = tree.scratch().path() / "moved away";
  fs::rename(tree.prefix(), moved);
  const fs::path program = moved / DEALWISE_INSTALL_BINDIR / "dealwise";
  const GameEnd run = Start(program, elsewhere);
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_EQ(run.stderr_text, "");
}

// A damaged deck in the current folder is the one taken, over the good
// installed one; with the installed one gone, a good deck there plays.
TEST_F(DeckLookupTest, ADeckInTheCurrentFolderWins) {
  WriteFileBytes((elsewhere / "cardimg.dat").string(), std::string(100, 'x'));
  GameEnd run = Start(tree.Bin("dealwise"), elsewhere);
  EXPECT_EQ(run.status, 1) << "the installed deck was taken over the current folder's";

  fs::copy_file(tree.Deck(), elsewhere / "cardimg.dat", fs::copy_options::overwrite_existing);
  fs::remove(tree.Deck());
  run = Start(tree.Bin("dealwise"), elsewhere);
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_EQ(run.stderr_text, "");
}

TEST_F(DeckLookupTest, FoundNowhereNamesEveryFolderLookedIn) {
  ASSERT_FALSE(fs::exists(fs::path(DEALWISE_DECK_FOLDER) / "cardimg.dat"))
      << "a deck installed at " << DEALWISE_DECK_FOLDER
      << " stands in the way of this test; it needs a machine without one";
  fs::remove(tree.Deck());
  const GameEnd run = Start(tree.Bin("dealwise"), elsewhere);
  EXPECT_EQ(run.status, 1);
  const fs::path installed = fs::canonical(tree.prefix()) / DEALWISE_INSTALL_DECKDIR;
  EXPECT_EQ(run.stderr_text, "dealwise: cardimg.dat was not found in " +
                                 fs::canonical(elsewhere).string() + " (the current folder), " +
                                 installed.string() + ", " + DEALWISE_DECK_FOLDER + "\n");
}

}  // namespace
}  // namespace dealwise::test
