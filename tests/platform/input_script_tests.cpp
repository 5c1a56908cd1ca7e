// The input script parser: every token form, comments, lines, and every way a
// token can be refused.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/input_script.h"

namespace dealwise::platform {
namespace {

using Kind = ScriptEventKind;

// Parses a text that should hold exactly one event. The checks are EXPECTs because gtest's ASSERT
// macros cannot be used in a function that returns a value. A default event stands in when the
// list is empty, so a failing parse is reported without indexing past the end.
ScriptEvent OneEvent(const std::string& text) {
  const ParsedScript parsed = ParseInputScript(text);
  EXPECT_FALSE(parsed.error) << text << ": " << (parsed.error ? parsed.error->reason : "");
  EXPECT_EQ(parsed.events.size(), 1u) << text;
  return parsed.events.empty() ? ScriptEvent{} : parsed.events[0];
}

// A token and the keystroke it should give. Keys without a character, such as the arrows, have ch
// 0 and are told apart by scan alone, while printable characters written as themselves have scan
// 0.
struct KeyCase {
  std::string token;
  uint8_t ch;
  uint8_t scan;
};

// gtest finds this by argument-dependent lookup and uses it in failure messages, which would
// otherwise show the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << '"' << c.token << '"'; }

class KeyTokens : public testing::TestWithParam<KeyCase> {};

// Test names from the token: letters and digits as they are, others by code.
std::string TokenName(const std::string& token) {
  std::string name;
  // The loop variable is unsigned because std::isalnum is undefined for negative values, and bytes
  // from 0x80 up would be negative where char is signed.
  for (unsigned char c : token) {
    // gtest accepts only letters, digits and underscores in these names, so "!" becomes "_33_" and
    // ":" becomes "_58_".
    name += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : "_" + std::to_string(c) + "_";
  }
  return name;
}

std::string KeyCaseName(const testing::TestParamInfo<KeyCase>& info) {
  return TokenName(info.param.token);
}

TEST_P(KeyTokens, GiveTheirKeystroke) {
  const ScriptEvent e = OneEvent(GetParam().token);
  EXPECT_EQ(e.kind, Kind::Key);
  EXPECT_EQ(e.key.ch, GetParam().ch);
  EXPECT_EQ(e.key.scan, GetParam().scan);
}

// Single characters keep their case, unlike the named keys: "b" and "B" are two different
// keystrokes. A lone ":" is a key too, although the same character separates name and value in the
// mouse and wait tokens.
INSTANTIATE_TEST_SUITE_P(PrintableCharacters, KeyTokens,
                         testing::Values(KeyCase{"b", 'b', 0}, KeyCase{"B", 'B', 0},
                                         KeyCase{"1", '1', 0}, KeyCase{"Q", 'Q', 0},
                                         KeyCase{"!", '!', 0}, KeyCase{"~", '~', 0},
                                         KeyCase{":", ':', 0}),
                         KeyCaseName);

// F1 to F10 run from 59 to 68 without a gap, but F11 and F12 jump to 133 and 134, so the scan code
// cannot be computed from the number alone. "Space" carries scan 57, unlike the printable
// characters given as themselves.
INSTANTIATE_TEST_SUITE_P(
    NamedKeys, KeyTokens,
    testing::Values(KeyCase{"Enter", 13, 28}, KeyCase{"Esc", 27, 1}, KeyCase{"Space", 32, 57},
                    KeyCase{"Tab", 9, 15}, KeyCase{"Backspace", 8, 14}, KeyCase{"Up", 0, 72},
                    KeyCase{"Down", 0, 80}, KeyCase{"Left", 0, 75}, KeyCase{"Right", 0, 77},
                    KeyCase{"PgUp", 0, 73}, KeyCase{"PgDn", 0, 81}, KeyCase{"Home", 0, 71},
                    KeyCase{"End", 0, 79}, KeyCase{"Ins", 0, 82}, KeyCase{"Del", 0, 83},
                    KeyCase{"F1", 0, 59}, KeyCase{"F2", 0, 60}, KeyCase{"F3", 0, 61},
                    KeyCase{"F4", 0, 62}, KeyCase{"F5", 0, 63}, KeyCase{"F6", 0, 64},
                    KeyCase{"F7", 0, 65}, KeyCase{"F8", 0, 66}, KeyCase{"F9", 0, 67},
                    KeyCase{"F10", 0, 68}, KeyCase{"F11", 0, 133}, KeyCase{"F12", 0, 134}),
    KeyCaseName);

// Upper, lower and mixed case all reach the same named key. The suite prefix keeps these test
// names apart from those of the other two lists.
INSTANTIATE_TEST_SUITE_P(AnyCase, KeyTokens,
                         testing::Values(KeyCase{"ENTER", 13, 28}, KeyCase{"esc", 27, 1},
                                         KeyCase{"pGdN", 0, 81}, KeyCase{"f12", 0, 134},
                                         KeyCase{"BACKSPACE", 8, 14}),
                         KeyCaseName);

// 639 and 349 are the largest coordinates accepted; the refused list has 640 and 350, one past
// each. Leading zeros are read as decimal, so "08" is 8, where an octal reading would stop at the
// digit 8.
TEST(MouseTokens, MoveGivesThePosition) {
  for (const auto& [token, x, y] :
       std::vector<std::tuple<std::string, int, int>>{{"move:0,0", 0, 0},
                                                      {"move:639,349", 639, 349},
                                                      {"MOVE:12,300", 12, 300},
                                                      {"move:007,08", 7, 8}}) {
    const ScriptEvent e = OneEvent(token);
    EXPECT_EQ(e.kind, Kind::MouseMove) << token;
    EXPECT_EQ(e.x, x) << token;
    EXPECT_EQ(e.y, y) << token;
  }
}

// Buttons are bit values, 1, 2 and 4, not running numbers, so several held at once can be combined
// in one status word. Without a name after it, the token means the left button.
TEST(MouseTokens, PressAndReleaseNameTheirButton) {
  for (const auto& [token, kind, button] :
       std::vector<std::tuple<std::string, Kind, int>>{{"press", Kind::MousePress, 1},
                                                       {"release", Kind::MouseRelease, 1},
                                                       {"Press:Left", Kind::MousePress, 1},
                                                       {"press:right", Kind::MousePress, 2},
                                                       {"release:right", Kind::MouseRelease, 2},
                                                       {"press:middle", Kind::MousePress, 4},
                                                       {"RELEASE:MIDDLE", Kind::MouseRelease, 4}}) {
    const ScriptEvent e = OneEvent(token);
    EXPECT_EQ(e.kind, kind) << token;
    EXPECT_EQ(e.button, button) << token;
  }
}

// One token expands to three events in this order, so the pointer is already in place when the
// button goes down. Only the move is checked for coordinates. The size is asserted first because
// the lines below index the list.
TEST(MouseTokens, ClickIsMovePressRelease) {
  const ParsedScript parsed = ParseInputScript("click:100,200");
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.events.size(), 3u);
  EXPECT_EQ(parsed.events[0].kind, Kind::MouseMove);
  EXPECT_EQ(parsed.events[0].x, 100);
  EXPECT_EQ(parsed.events[0].y, 200);
  EXPECT_EQ(parsed.events[1].kind, Kind::MousePress);
  EXPECT_EQ(parsed.events[1].button, 1);
  EXPECT_EQ(parsed.events[2].kind, Kind::MouseRelease);
  EXPECT_EQ(parsed.events[2].button, 1);
}

// Nine digits is the longest wait accepted here; 1000000000 is in the refused list. A wait of zero
// is still delivered as an event and not dropped.
TEST(WaitTokens, GiveTheirMilliseconds) {
  for (const auto& [token, ms] : std::vector<std::pair<std::string, uint32_t>>{
           {"wait:0", 0}, {"wait:75", 75}, {"WAIT:999999999", 999999999}}) {
    const ScriptEvent e = OneEvent(token);
    EXPECT_EQ(e.kind, Kind::Wait) << token;
    EXPECT_EQ(e.wait_ms, ms) << token;
  }
}

TEST(ScriptLayout, TokensInOrderWithTheirLines) {
  const ParsedScript parsed =
      ParseInputScript("b Enter\n\n  \t move:1,2 # a comment with Esc in it\r\n#whole line\nF5#x");
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.events.size(), 4u);
  EXPECT_EQ(parsed.events[0].key.ch, 'b');
  EXPECT_EQ(parsed.events[0].line, 1);
  EXPECT_EQ(parsed.events[1].key.ch, 13);
  EXPECT_EQ(parsed.events[1].line, 1);
  EXPECT_EQ(parsed.events[2].kind, Kind::MouseMove);
  EXPECT_EQ(parsed.events[2].line, 3);
  EXPECT_EQ(parsed.events[3].key.scan, 63);
  EXPECT_EQ(parsed.events[3].line, 5);
}

// A script without tokens is valid: the parser reports no error and returns an empty list, so
// callers must not assume a first event.
TEST(ScriptLayout, EmptyAndCommentOnlyScriptsHaveNoEvents) {
  for (const std::string text : {"", "   \n\t\n", "# nothing but a comment", "#a\n#b\n"}) {
    const ParsedScript parsed = ParseInputScript(text);
    EXPECT_FALSE(parsed.error) << text;
    EXPECT_TRUE(parsed.events.empty()) << text;
  }
}

// A script to refuse, with the token and line the error must name. The token differs from the text
// where good tokens or comments come before it.
struct BadCase {
  std::string text;
  std::string token;
  int line;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class RefusedScripts : public testing::TestWithParam<BadCase> {};

TEST_P(RefusedScripts, NameTheTokenAndItsLine) {
  const ParsedScript parsed = ParseInputScript(GetParam().text);
  // This has to be an ASSERT: the lines below dereference the error, which is empty if the script
  // was accepted.
  ASSERT_TRUE(parsed.error) << GetParam().text;
  EXPECT_EQ(parsed.error->token, GetParam().token);
  EXPECT_EQ(parsed.error->line, GetParam().line);
  EXPECT_FALSE(parsed.error->reason.empty());
  // Nothing of a refused script is delivered, not even its good tokens.
  EXPECT_TRUE(parsed.events.empty());
  const std::string message = DescribeScriptError(*parsed.error);
  EXPECT_NE(message.find("\"" + GetParam().token + "\""), std::string::npos) << message;
  EXPECT_NE(message.find("line " + std::to_string(GetParam().line)), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, RefusedScripts,
    testing::Values(
        BadCase{"ab", "ab", 1}, BadCase{"a b\nc\n  F13", "F13", 3}, BadCase{"Enterx", "Enterx", 1},
        BadCase{"F0", "F0", 1}, BadCase{"\x01", "\x01", 1}, BadCase{"\xC3\xA9", "\xC3\xA9", 1},
        BadCase{"a\nmove:640,0", "move:640,0", 2}, BadCase{"move:0,350", "move:0,350", 1},
        BadCase{"move:-1,0", "move:-1,0", 1}, BadCase{"move:1", "move:1", 1},
        BadCase{"move:", "move:", 1}, BadCase{"move", "move", 1},
        BadCase{"move:1,2,3", "move:1,2,3", 1}, BadCase{"move:+1,2", "move:+1,2", 1},
        BadCase{"click:1,", "click:1,", 1}, BadCase{"click", "click", 1},
        BadCase{"press:up", "press:up", 1}, BadCase{"release:", "release:", 1},
        BadCase{"wait", "wait", 1}, BadCase{"wait:", "wait:", 1}, BadCase{"wait:-5", "wait:-5", 1},
        BadCase{"wait:abc", "wait:abc", 1}, BadCase{"wait:1000000000", "wait:1000000000", 1},
        BadCase{"# fine\n\nwait:5ms", "wait:5ms", 3}),
    [](const testing::TestParamInfo<BadCase>& param_info) {
      // The index in front keeps the names unique even if two cases refuse the same token. The
      // token itself is encoded, so the C3 A9 case ends in "_195__169_".
      return std::to_string(param_info.index) + "_" + TokenName(param_info.param.token);
    });

}  // namespace
}  // namespace dealwise::platform
