// cmake --install puts every file of the game where a desktop expects it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "install_run.h"

namespace dealwise::test {
namespace {

// GoogleTest builds a new fixture object for each test, so each test below runs its own install
// and cannot see what another one did to the files.
class InstalledFilesTest : public ::testing::Test {
 protected:
  InstalledTree tree;
};

TEST_F(InstalledFilesTest, EveryFileLandsInItsFolder) {
  // ASSERT ends the test here when the install failed, with its log, rather than listing every
  // file as missing.
  ASSERT_EQ(tree.status(), 0) << tree.log();
  std::vector<fs::path> expected = {
      tree.Bin("dealwise"),  tree.Bin("dealwise-odds"), tree.Deck(),
      tree.DesktopEntry(),   tree.Man6("dealwise.6"),   tree.Man6("dealwise-odds.6"),
      tree.Doc("README.md"),
  };
  for (int size : IconSizes()) expected.push_back(tree.Icon(size));
  for (const fs::path& file : expected) {
    EXPECT_TRUE(fs::is_regular_file(file)) << file << " is missing";
    // Asked again because EXPECT_TRUE does not stop the loop, and fs::file_size throws on a
    // missing file. This way one missing file is reported and the rest are still checked.
    if (fs::is_regular_file(file)) {
      EXPECT_GT(fs::file_size(file), 0u) << file << " is empty";
    }
  }
}

TEST_F(InstalledFilesTest, ProgramsAreExecutableAndRun) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  for (const char* name : {"dealwise", "dealwise-odds"}) {
    const auto perms = fs::status(tree.Bin(name)).permissions();
    EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none) << name;
    // The owner's bit alone would not let users other than the one who installed the game start
    // it.
    EXPECT_NE(perms & fs::perms::others_exec, fs::perms::none) << name;
  }
  EXPECT_EQ(RunShell(ShellQuote(tree.Bin("dealwise-odds").string()) + " --help > /dev/null"), 0);
}

// The data files go out exactly as the build made or the project keeps them.
TEST_F(InstalledFilesTest, DataFilesAreCopiedUnchanged) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  const fs::path build = DEALWISE_BUILD_DIR;
  const fs::path source = DEALWISE_SOURCE_DIR;
  const struct {
    fs::path installed, original;
  } copies[] = {
      {tree.Deck(), build / "game" / "cardimg.dat"},
      {tree.Man6("dealwise.6"), source / "docs" / "dealwise.6"},
      {tree.Man6("dealwise-odds.6"), source / "docs" / "dealwise-odds.6"},
      {tree.Doc("README.md"), source / "README.md"},
  };
  for (const auto& copy : copies) {
    const std::string original = ReadFileBytes(copy.original.string());
    // Two empty files would compare equal below, so an empty original has to fail by itself.
    ASSERT_FALSE(original.empty()) << copy.original;
    EXPECT_EQ(ReadFileBytes(copy.installed.string()), original) << copy.installed;
  }
  // 53 card pictures of 3570 bytes: the deck the game can load.
  EXPECT_EQ(fs::file_size(tree.Deck()), 53u * 3570u);
}

}  // namespace
}  // namespace dealwise::test
