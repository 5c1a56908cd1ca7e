// The installed desktop entry starts the installed game in the folder of its
// deck, read the way a desktop reads the entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "install_run.h"

namespace dealwise::test {
namespace {

using Entry = std::map<std::string, std::string>;

// The keys of the [Desktop Entry] group; nullopt when the file has no such
// group first.
std::optional<Entry> ReadDesktopEntry(const fs::path& file) {
  std::istringstream in(ReadFileBytes(file.string()));
  Entry entry;
  bool in_group = false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      if (!in_group && line != "[Desktop Entry]") return std::nullopt;
      in_group = line == "[Desktop Entry]";
      continue;
    }
    if (!in_group) return std::nullopt;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    entry[line.substr(0, eq)] = line.substr(eq + 1);
  }
  if (!in_group) return std::nullopt;
  return entry;
}

// The escapes of a string value: \s \n \t \r and \\.
std::string UnescapeString(const std::string& value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char c = value[++i];
    out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
  }
  return out;
}

// The words of an Exec value: blanks split them, double quotes keep a word
// whole and, inside them, \ escapes " ` $ and \. nullopt for an unclosed quote.
std::optional<std::vector<std::string>> ExecWords(const std::string& value) {
  const std::string text = UnescapeString(value);
  std::vector<std::string> words;
  std::string word;
  bool in_word = false, quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < text.size()) {
        word += text[++i];
      } else {
        word += c;
      }
    } else if (c == ' ') {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      in_word = true;
      if (c == '"') {
        quoted = true;
      } else {
        word += c;
      }
    }
  }
  if (quoted) return std::nullopt;
  if (in_word) words.push_back(word);
  return words;
}

std::vector<std::string> SplitList(const std::string& value) {
  std::vector<std::string> items;
  std::stringstream list(value);
  for (std::string item; std::getline(list, item, ';');) items.push_back(item);
  return items;
}

bool SamePath(const fs::path& a, const fs::path& b) {
  return a.lexically_normal() == b.lexically_normal();
}

class DesktopEntryTest : public ::testing::Test {
 protected:
  InstalledTree tree;
};

TEST_F(DesktopEntryTest, NamesTheInstalledProgramAndTheDeckFolder) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  const auto entry = ReadDesktopEntry(tree.DesktopEntry());
  ASSERT_TRUE(entry) << "not a desktop entry: " << tree.DesktopEntry();
  Entry e = *entry;
  EXPECT_EQ(e["Type"], "Application");
  EXPECT_EQ(e["Name"], "Dealwise");
  EXPECT_EQ(e["Icon"], "dealwise");
  EXPECT_EQ(e["Terminal"], "false");
  const auto categories = SplitList(e["Categories"]);
  EXPECT_EQ(categories, (std::vector<std::string>{"Game", "CardGame"}));

  // The prefix holds a blank and a dollar sign: Exec must quote the program.
  const auto words = ExecWords(e["Exec"]);
  ASSERT_TRUE(words) << e["Exec"];
  ASSERT_EQ(words->size(), 1u) << e["Exec"];
  EXPECT_TRUE(SamePath(words->front(), tree.Bin("dealwise"))) << e["Exec"];
  const fs::path folder = UnescapeString(e["Path"]);
  EXPECT_TRUE(SamePath(folder, tree.Deck().parent_path())) << e["Path"];
}

// What a desktop does with the entry: change to Path, run Exec. The same start
// from another folder fails for want of the deck, so Path is what matters.
TEST_F(DesktopEntryTest, StartsTheGameWhereItsDeckIs) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  auto entry = ReadDesktopEntry(tree.DesktopEntry());
  ASSERT_TRUE(entry);
  const auto words = ExecWords((*entry)["Exec"]);
  ASSERT_TRUE(words && words->size() == 1);
  const std::string program = words->front();
  const std::string folder = UnescapeString((*entry)["Path"]);

  // Q on the title screen ends the game normally; without a deck the same key
  // only dismisses the loader's message.
  const std::string script = tree.scratch().File("quit.txt");
  WriteFileBytes(script, "q\n");
  const auto start_in = [&](const std::string& dir) {
    return RunShell("cd " + ShellQuote(dir) +
                    " && DEALWISE_VIDEO=headless DEALWISE_MOUSE=0 DEALWISE_INPUT=" +
                    ShellQuote(script) + " timeout 60 " + ShellQuote(program) + " > " +
                    ShellQuote(tree.scratch().File("run.log")) + " 2>&1");
  };
  EXPECT_EQ(start_in(folder), 0) << ReadFileBytes(tree.scratch().File("run.log"));
  const fs::path empty = tree.scratch().path() / "elsewhere";
  fs::create_directories(empty);
  EXPECT_EQ(start_in(empty.string()), 1) << ReadFileBytes(tree.scratch().File("run.log"));
}

// A staged install (DESTDIR, as packagers use) puts the files under the stage
// but names the final places in the entry.
TEST(DesktopEntryStaged, NamesTheFinalPlacesNotTheStage) {
  TempDir dir;
  const fs::path stage = dir.path() / "stage";
  const std::string prefix = "/opt/dealwise-staged";
  const int status =
      RunShell("DESTDIR=" + ShellQuote(stage.string()) + " " + ShellQuote(DEALWISE_CMAKE) +
               " --install " + ShellQuote(DEALWISE_BUILD_DIR) + " --prefix " + prefix + " > " +
               ShellQuote(dir.File("install.log")) + " 2>&1");
  ASSERT_EQ(status, 0) << ReadFileBytes(dir.File("install.log"));
  ASSERT_FALSE(fs::exists(prefix)) << "the install ignored DESTDIR";

  const fs::path staged = stage / ("." + prefix);
  const fs::path data = staged / DEALWISE_INSTALL_DATADIR;
  EXPECT_TRUE(fs::is_regular_file(staged / DEALWISE_INSTALL_BINDIR / "dealwise"));
  EXPECT_TRUE(fs::is_regular_file(data / "dealwise" / "cardimg.dat"));
  auto entry = ReadDesktopEntry(data / "applications" / "dealwise.desktop");
  ASSERT_TRUE(entry);
  const auto words = ExecWords((*entry)["Exec"]);
  ASSERT_TRUE(words && words->size() == 1) << (*entry)["Exec"];
  EXPECT_TRUE(SamePath(words->front(), fs::path(prefix) / DEALWISE_INSTALL_BINDIR / "dealwise"));
  EXPECT_TRUE(SamePath(UnescapeString((*entry)["Path"]),
                       fs::path(prefix) / DEALWISE_INSTALL_DATADIR / "dealwise"));
}

}  // namespace
}  // namespace dealwise::test
