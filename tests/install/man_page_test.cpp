// The installed man pages: the sections a reader looks for, every setting the
// game reads, every option the odds tool takes, and clean roff.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "install_run.h"

namespace dealwise::test {
namespace {

// The page's text by section heading, roff's escaped hyphens made plain.
std::map<std::string, std::string> Sections(const std::string& page) {
  std::map<std::string, std::string> sections;
  // Done before the split, so that an option written \-\-help in the page reads --help and the
  // tests' plain patterns match it.
  std::istringstream in(std::regex_replace(page, std::regex(R"(\\-)"), "-"));
  std::string current;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(".SH ", 0) == 0) {
      // A heading of two words may stand in quotes: .SH "EXIT STATUS" is stored as EXIT STATUS.
      current = std::regex_replace(line.substr(4), std::regex("\""), "");
      // Makes the entry even when no text follows, so count() finds an empty section too. A
      // repeated heading adds to its first entry.
      sections[current];
    } else if (!current.empty()) {
      // Lines before the first heading, such as .TH, are dropped. The newline is put back because
      // the exit status check searches for it.
      sections[current] += line + "\n";
    }
  }
  return sections;
}

// The distinct whole matches of pattern in text. Being a set, the result can be compared with
// another whatever the order or number of mentions.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    found.insert(it->str());
  }
  return found;
}

// Each test gets its own fresh install, because the tree is a plain member and GoogleTest builds a
// new fixture for every test.
class ManPageTest : public ::testing::Test {
 protected:
  InstalledTree tree;
};

TEST_F(ManPageTest, GamePageHasItsSections) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  const std::string page = ReadFileBytes(tree.Man6("dealwise.6").string());
  // rfind from position 0 can match only at the very start, so the title must be the page's first
  // line.
  EXPECT_EQ(page.rfind(".TH DEALWISE 6 ", 0), 0u) << "no title line for section 6";
  // Not const, because the checks below use operator[]. A missing section then reads as empty text
  // and fails its check.
  auto sections = Sections(page);
  for (const char* name : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEYS", "MOUSE", "FILES",
                           "ENVIRONMENT", "EXIT STATUS", "SEE ALSO"}) {
    EXPECT_TRUE(sections.count(name)) << "no section " << name;
  }
  for (const char* letter : {"S", "T", "G"}) {
    // Blanks inside the brackets are allowed: both [S] and [ S ] match.
    EXPECT_TRUE(std::regex_search(sections["SYNOPSIS"],
                                  std::regex(std::string(R"(\[ *)") + letter + R"( *\])")))
        << "the synopsis lacks [" << letter << "]";
  }
  for (const char* screen :
       {"Title screen", "Bet prompt", "Hold selection", "Help viewer", "Payoff multiple editor"}) {
    EXPECT_NE(sections["KEYS"].find(std::string(".SS ") + screen), std::string::npos)
        << "no keys for the " << screen;
  }
  for (const char* status : {"0", "1", "2", "3"}) {
    // The newline closes the number, so a line ".B 10" does not pass for status 1.
    EXPECT_NE(sections["EXIT STATUS"].find(std::string(".B ") + status + "\n"), std::string::npos)
        << "exit status " << status << " is not described";
  }
  EXPECT_NE(sections["FILES"].find("cardimg.dat"), std::string::npos);
  EXPECT_NE(sections["SEE ALSO"].find("dealwise-odds"), std::string::npos);
}

// Every DEALWISE_ setting that docs/HACKING.md lists or the program reads.
TEST_F(ManPageTest, GamePageDescribesEverySetting) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  const std::regex setting("DEALWISE_[A-Z]+");
  const fs::path source = DEALWISE_SOURCE_DIR;
  // In docs/HACKING.md only the rows of the settings table name settings;
  // other DEALWISE_ words there are build options.
  std::set<std::string> settings;
  for (const std::string& row : Matches(ReadFileBytes((source / "docs" / "HACKING.md").string()),
                                        std::regex("\\| `DEALWISE_[A-Z]+"))) {
    // Drops the three characters before the name: the bar, the blank and the backtick.
    settings.insert(row.substr(3));
  }
  ASSERT_FALSE(settings.empty()) << "the settings table of docs/HACKING.md was not found";
  const auto read = Matches(ReadFileBytes((source / "src/platform/options.cpp").string()), setting);
  ASSERT_FALSE(read.empty()) << "the settings reader was not found";
  // The union of both sources, so a setting that only one of them names must still be on the page.
  settings.insert(read.begin(), read.end());

  auto sections = Sections(ReadFileBytes(tree.Man6("dealwise.6").string()));
  const auto described = Matches(sections["ENVIRONMENT"], setting);
  // Checked one way only: the page may describe more than these sources name.
  for (const std::string& name : settings) {
    EXPECT_TRUE(described.count(name)) << name << " is not in ENVIRONMENT";
  }
}

// The game's --help names, by name, every setting the page describes.
TEST_F(ManPageTest, GameUsageNamesEverySetting) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  // The scratch folder holds the prefix, so this file lies beside the installed tree and not in
  // it.
  const std::string help_file = tree.scratch().File("help.txt");
  ASSERT_EQ(
      RunShell(ShellQuote(tree.Bin("dealwise").string()) + " --help > " + ShellQuote(help_file)),
      0);
  const std::regex setting("DEALWISE_[A-Z]+");
  const auto named = Matches(ReadFileBytes(help_file), setting);
  auto sections = Sections(ReadFileBytes(tree.Man6("dealwise.6").string()));
  const auto described = Matches(sections["ENVIRONMENT"], setting);
  // Two empty sets would be equal, so a least size is asked for before the comparison.
  ASSERT_GE(described.size(), 5u);
  // Equality works both ways: a setting missing from the page fails as well as one missing from
  // the help.
  EXPECT_EQ(named, described);
}

TEST_F(ManPageTest, OddsPageDescribesEveryOption) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  const std::string help_file = tree.scratch().File("help.txt");
  // Only standard output goes to the file, so help printed to standard error would leave no
  // options to find.
  ASSERT_EQ(RunShell(ShellQuote(tree.Bin("dealwise-odds").string()) + " --help > " +
                     ShellQuote(help_file)),
            0);
  const std::regex option("--[a-z]+");
  const auto options = Matches(ReadFileBytes(help_file), option);
  // Without options the loop below would pass with nothing checked.
  ASSERT_GE(options.size(), 4u);

  auto sections = Sections(ReadFileBytes(tree.Man6("dealwise-odds.6").string()));
  for (const char* name : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS"}) {
    EXPECT_TRUE(sections.count(name)) << "no section " << name;
  }
  const auto described = Matches(sections["OPTIONS"], option);
  for (const std::string& name : options) {
    EXPECT_TRUE(described.count(name)) << name << " is not in OPTIONS";
  }
}

// groff is no build requirement; where it is there, the pages format without
// a warning.
TEST_F(ManPageTest, PagesFormatWithoutWarnings) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  // GTEST_SKIP returns from the test, so groff is not run below when the shell cannot find it.
  if (RunShell("command -v groff > /dev/null") != 0) GTEST_SKIP() << "groff is not installed";
  for (const char* page : {"dealwise.6", "dealwise-odds.6"}) {
    const std::string log = tree.scratch().File("groff.log");
    // -ww turns on all warnings and -z suppresses the formatted page, which leaves only messages
    // in the log. Each page's run overwrites the log of the one before.
    EXPECT_EQ(RunShell("groff -man -ww -z " + ShellQuote(tree.Man6(page).string()) + " > " +
                       ShellQuote(log) + " 2>&1"),
              0);
    // groff can warn and still exit with 0, so the log must be empty as well.
    EXPECT_EQ(ReadFileBytes(log), "") << page;
  }
}

}  // namespace
}  // namespace dealwise::test
