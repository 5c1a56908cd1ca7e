// The files that describe the game to a desktop, a software centre and the
// Debian package: valid for their checkers, and all of one version.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "install_run.h"

namespace dealwise::test {
namespace {

// The first capture of pattern in the file, or "" when it is not there.
std::string Find(const fs::path& file, const std::string& pattern) {
  const std::string text = ReadFileBytes(file.string());
  std::smatch match;
  return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : "";
}

// The one version of the project is the one every file gives.
TEST(PackageFiles, EveryFileGivesTheProjectsVersion) {
  const fs::path source = DEALWISE_SOURCE_DIR;
  const struct {
    fs::path file;
    const char* pattern;
  } places[] = {
      {source / "debian" / "changelog", "^dealwise \\(([^)]+)\\)"},
      {source / "docs" / "dealwise.6", "^\\.TH [^\n]*\"Dealwise ([^\"]+)\""},
      {source / "docs" / "dealwise-odds.6", "^\\.TH [^\n]*\"Dealwise ([^\"]+)\""},
      {source / "cmake" / "dealwise.metainfo.xml", "<release version=\"([^\"]+)\""},
  };
  for (const auto& place : places) {
    EXPECT_EQ(Find(place.file, place.pattern), DEALWISE_VERSION) << place.file;
  }
}

class CheckedInstallTest : public ::testing::Test {
 protected:
  // The checker's verdict on file, with what it said.
  static void ExpectAccepted(const std::string& checker, const fs::path& file) {
    const std::string name = checker.substr(0, checker.find(' '));
    ASSERT_EQ(RunShell("command -v " + name + " > /dev/null"), 0)
        << name << " is missing: tools/install-deps --test installs it";
    TempDir dir;
    const std::string log = dir.File("log.txt");
    EXPECT_EQ(
        RunShell(checker + " " + ShellQuote(file.string()) + " > " + ShellQuote(log) + " 2>&1"), 0)
        << ReadFileBytes(log);
  }

  InstalledTree tree;
};

// Installed under a prefix with a blank and a dollar sign, as the entry's
// quoting must stand.
TEST_F(CheckedInstallTest, DesktopEntryPassesDesktopFileValidate) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  ExpectAccepted("desktop-file-validate", tree.DesktopEntry());
}

TEST_F(CheckedInstallTest, MetainfoPassesAppstreamValidation) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  const fs::path metainfo = tree.Data("metainfo") / "org.example.dealwise.metainfo.xml";
  ASSERT_TRUE(fs::is_regular_file(metainfo));
  ExpectAccepted("appstreamcli validate --no-net --pedantic", metainfo);
  // It names the installed desktop entry as what starts the game.
  EXPECT_EQ(Find(metainfo, "<launchable type=\"desktop-id\">([^<]+)<"),
            tree.DesktopEntry().filename().string());
}

}  // namespace
}  // namespace dealwise::test
