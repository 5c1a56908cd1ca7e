// The installed desktop entry and its actions start the installed game, read
// the way a desktop reads the entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "install_run.h"
#include "support/game_process.h"

namespace dealwise::test {
namespace {

using Entry = std::map<std::string, std::string>;
using Groups = std::map<std::string, Entry>;

// The groups of the file by name, each with its keys; nullopt when the file
// does not begin with the [Desktop Entry] group or holds a line that is
// neither a group, a key nor a comment.
std::optional<Groups> ReadDesktopGroups(const fs::path& file) {
  std::istringstream in(ReadFileBytes(file.string()));
  Groups groups;
  std::string group;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[' && line.back() == ']') {
      group = line.substr(1, line.size() - 2);
      if (groups.empty() && group != "Desktop Entry") return std::nullopt;
      groups[group];
      continue;
    }
    const size_t eq = line.find('=');
    if (group.empty() || eq == std::string::npos) return std::nullopt;
    groups[group][line.substr(0, eq)] = line.substr(eq + 1);
  }
  if (groups.empty()) return std::nullopt;
  return groups;
}

std::optional<Entry> ReadDesktopEntry(const fs::path& file) {
  const auto groups = ReadDesktopGroups(file);
  if (!groups) return std::nullopt;
  return groups->at("Desktop Entry");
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

TEST_F(DesktopEntryTest, NamesTheInstalledProgramAndItsActions) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  const auto groups = ReadDesktopGroups(tree.DesktopEntry());
  ASSERT_TRUE(groups) << "not a desktop entry: " << tree.DesktopEntry();
  Entry e = groups->at("Desktop Entry");
  EXPECT_EQ(e["Type"], "Application");
  EXPECT_EQ(e["Name"], "Dealwise");
  EXPECT_EQ(e["Icon"], "dealwise");
  EXPECT_EQ(e["Terminal"], "false");
  const auto categories = SplitList(e["Categories"]);
  EXPECT_EQ(categories, (std::vector<std::string>{"Game", "CardGame"}));
  // The game finds its deck itself: the entry sets no folder to start in.
  EXPECT_EQ(e.count("Path"), 0u) << e["Path"];

  // The prefix holds a blank and a dollar sign: Exec must quote the program.
  const auto words = ExecWords(e["Exec"]);
  ASSERT_TRUE(words) << e["Exec"];
  ASSERT_EQ(words->size(), 1u) << e["Exec"];
  EXPECT_TRUE(SamePath(words->front(), tree.Bin("dealwise"))) << e["Exec"];

  // Each action is the same program with its letter.
  EXPECT_EQ(SplitList(e["Actions"]), (std::vector<std::string>{"coach", "sound"}));
  const struct {
    const char* action;
    const char* name;
    const char* letter;
  } actions[] = {{"coach", "Play with the coach", "C"}, {"sound", "Play with sound", "S"}};
  for (const auto& action : actions) {
    const auto group = groups->find(std::string("Desktop Action ") + action.action);
    ASSERT_NE(group, groups->end()) << action.action;
    Entry a = group->second;
    EXPECT_EQ(a["Name"], action.name);
    const auto action_words = ExecWords(a["Exec"]);
    ASSERT_TRUE(action_words && action_words->size() == 2) << a["Exec"];
    EXPECT_TRUE(SamePath(action_words->front(), tree.Bin("dealwise"))) << a["Exec"];
    EXPECT_EQ(action_words->back(), action.letter);
  }
}

// What a desktop does with the entry: run Exec, in whatever folder the
// desktop is in (here an empty one). The game finds its deck and plays; each
// action hands it its letter.
TEST_F(DesktopEntryTest, StartsTheGameFromAnyFolder) {
  ASSERT_EQ(tree.status(), 0) << tree.log();
  const auto groups = ReadDesktopGroups(tree.DesktopEntry());
  ASSERT_TRUE(groups);
  const fs::path empty = tree.scratch().path() / "elsewhere";
  fs::create_directories(empty);
  const std::string script = tree.scratch().File("quit.txt");
  WriteFileBytes(script, "q\n");

  const struct {
    const char* group;
    const char* letters;
  } starts[] = {
      {"Desktop Entry", ""}, {"Desktop Action coach", "C"}, {"Desktop Action sound", "S"}};
  for (const auto& start : starts) {
    SCOPED_TRACE(start.group);
    const auto group = groups->find(start.group);
    ASSERT_NE(group, groups->end());
    const auto words = ExecWords(group->second.at("Exec"));
    ASSERT_TRUE(words && !words->empty());
    std::string command =
        "cd " + ShellQuote(empty.string()) +
        " && DEALWISE_VIDEO=headless DEALWISE_MOUSE=0 DEALWISE_INPUT=" + ShellQuote(script) +
        " DEALWISE_STATE=" + ShellQuote(tree.scratch().File("state.txt")) + " timeout 60";
    for (const std::string& word : *words) command += " " + ShellQuote(word);
    const std::string log = tree.scratch().File("run.log");
    // Q on the title screen ends the game normally; without a deck the same
    // key only dismisses the loader's message, with status 1.
    ASSERT_EQ(RunShell(command + " > " + ShellQuote(log) + " 2>&1"), 0) << ReadFileBytes(log);
    EXPECT_EQ(ReadStateFile(tree.scratch().File("state.txt"))["ParamLetters"], start.letters);
    EXPECT_EQ(ReadFileBytes(log).find("dealwise:"), std::string::npos) << ReadFileBytes(log);
  }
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
  EXPECT_TRUE(fs::is_regular_file(staged / DEALWISE_INSTALL_DECKDIR / "cardimg.dat"));
  auto entry = ReadDesktopEntry(data / "applications" / "dealwise.desktop");
  ASSERT_TRUE(entry);
  const auto words = ExecWords((*entry)["Exec"]);
  ASSERT_TRUE(words && words->size() == 1) << (*entry)["Exec"];
  EXPECT_TRUE(SamePath(words->front(), fs::path(prefix) / DEALWISE_INSTALL_BINDIR / "dealwise"));
}

}  // namespace
}  // namespace dealwise::test
