/*
 * Turns script text into a flat list of events in one pass. ParseInputScript skips blanks and
 * comments, counts lines and cuts out tokens; a TokenParser made for each token checks it and
 * appends its events to the result's vector. The first refused token ends the pass and clears the
 * events gathered so far, so a caller gets a whole script or an error, never a part of one.
 */
#include "platform/input_script.h"

#include <array>
#include <cctype>
#include <charconv>

#include "platform/graph/graph.h"
#include "platform/key_codes.h"

namespace dealwise::platform {

namespace {

struct NamedKey {
  std::string_view name;  // lower case
  KeyStroke key;
};

// Keys without a character carry 0 and a scan code. F2 to F9 count up from kScanF1, so F5 is 59 +
// 4 = 63; F11 and F12 lie outside that run and need their own constants.
constexpr std::array<NamedKey, 27> kNamedKeys = {{
    {"enter", {kEnter, kScanEnter}},
    {"esc", {kEsc, kScanEsc}},
    {"space", {32, kScanSpace}},
    {"tab", {9, kScanTab}},
    {"backspace", {8, kScanBackspace}},
    {"up", {0, kScanUp}},
    {"down", {0, kScanDown}},
    {"left", {0, kScanLeft}},
    {"right", {0, kScanRight}},
    {"pgup", {0, kScanPgUp}},
    {"pgdn", {0, kScanPgDn}},
    {"home", {0, kScanHome}},
    {"end", {0, kScanEnd}},
    {"ins", {0, kScanIns}},
    {"del", {0, kScanDel}},
    {"f1", {0, kScanF1}},
    {"f2", {0, kScanF1 + 1}},
    {"f3", {0, kScanF1 + 2}},
    {"f4", {0, kScanF1 + 3}},
    {"f5", {0, kScanF1 + 4}},
    {"f6", {0, kScanF1 + 5}},
    {"f7", {0, kScanF1 + 6}},
    {"f8", {0, kScanF1 + 7}},
    {"f9", {0, kScanF1 + 8}},
    {"f10", {0, kScanF10}},
    {"f11", {0, kScanF11}},
    {"f12", {0, kScanF12}},
}};

// A wait longer than this is taken for a typing mistake.
constexpr uint32_t kLongestWaitMs = 999'999'999;

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values other than EOF, and a plain char above 127 may be
  // negative.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Digits only: no sign, no blanks.
std::optional<uint32_t> ParseCount(std::string_view text, uint32_t largest) {
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // Parsed in 64 bits and then held against largest: 4294967296 fits here but fails the
  // comparison, while a number too long for 64 bits sets ec.
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value > largest) return std::nullopt;
  return static_cast<uint32_t>(value);
}

struct Point {
  int16_t x, y;
};

// "X,Y" within the screen.
std::optional<Point> ParsePoint(std::string_view text) {
  // Splits at the first comma, so "1,2,3" leaves "2,3" for y, which ParseCount refuses.
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = ParseCount(text.substr(0, comma), kScreenWidth - 1);
  const auto y = ParseCount(text.substr(comma + 1), kScreenHeight - 1);
  if (!x || !y) return std::nullopt;
  return Point{static_cast<int16_t>(*x), static_cast<int16_t>(*y)};
}

// Expects lower case, which Parse has already made of the token.
std::optional<int16_t> ParseButton(std::string_view text) {
  if (text == "left") return kLeftButton;
  if (text == "right") return kRightButton;
  if (text == "middle") return kMiddleButton;
  return std::nullopt;
}

// Handles one token. It holds a reference to the event vector and a view of the script text, so
// both must outlive it.
class TokenParser {
 public:
  TokenParser(std::vector<ScriptEvent>& events, std::string_view token, int line)
      : events_(events), token_(token), line_(line) {}

  // The reason the token is refused, or nullopt when its events were added.
  std::optional<std::string> Parse() {
    // The token must not be empty; ParseInputScript starts one only at a character that is neither
    // blank nor '#'.
    const auto c = static_cast<unsigned char>(token_[0]);
    // Single characters are taken before lower-casing, so "A" and "a" stay different keys. A space
    // has to be written as the named key.
    if (token_.size() == 1) {
      if (c < 33 || c > 126) return "is not a printable character";
      return AddKey(KeyStroke{c, 0});
    }
    const std::string lower = Lower(token_);
    for (const NamedKey& named : kNamedKeys) {
      if (lower == named.name) return AddKey(named.key);
    }
    // word and arg are views into lower, which must stay alive and unchanged while they are used.
    // Without a colon, substr takes the whole token as word.
    const size_t colon = lower.find(':');
    const std::string_view word = std::string_view(lower).substr(0, colon);
    const std::string_view arg =
        colon == std::string::npos ? std::string_view() : std::string_view(lower).substr(colon + 1);
    // Kept apart from arg because "press" means the left button, while "press:" has an empty
    // button name and is refused.
    const bool has_arg = colon != std::string::npos;
    if (word == "press" || word == "release") {
      const auto button = has_arg ? ParseButton(arg) : std::optional<int16_t>(kLeftButton);
      if (!button) return "names no mouse button (left, right or middle)";
      Add(word == "press" ? ScriptEventKind::MousePress : ScriptEventKind::MouseRelease).button =
          *button;
      return std::nullopt;
    }
    if (word == "move" || word == "click") {
      const auto point = has_arg ? ParsePoint(arg) : std::nullopt;
      if (!point) return "needs a position X,Y on the 640 x 350 screen";
      // Both fields must be filled before the next Add, which may reallocate the vector and leave
      // this reference dangling. "click:10,20" yields three events: a move to (10, 20), a press
      // and a release.
      ScriptEvent& move = Add(ScriptEventKind::MouseMove);
      move.x = point->x;
      move.y = point->y;
      if (word == "click") {
        Add(ScriptEventKind::MousePress).button = kLeftButton;
        Add(ScriptEventKind::MouseRelease).button = kLeftButton;
      }
      return std::nullopt;
    }
    // Compares the whole token, so "close:1" falls through to the refusal at the end.
    if (lower == "close") {
      Add(ScriptEventKind::Close);
      return std::nullopt;
    }
    if (word == "wait") {
      const auto ms = has_arg ? ParseCount(arg, kLongestWaitMs) : std::nullopt;
      if (!ms) return "needs a number of milliseconds";
      Add(ScriptEventKind::Wait).wait_ms = *ms;
      return std::nullopt;
    }
    return "is not a key, mouse or wait token";
  }

 private:
  // The returned reference holds only until the next Add.
  ScriptEvent& Add(ScriptEventKind kind) {
    ScriptEvent& event = events_.emplace_back();
    event.kind = kind;
    event.line = line_;
    return event;
  }
  // Returns nullopt, Parse's sign of success, so that Parse can return the call directly.
  std::optional<std::string> AddKey(KeyStroke key) {
    Add(ScriptEventKind::Key).key = key;
    return std::nullopt;
  }

  std::vector<ScriptEvent>& events_;
  std::string_view token_;
  int line_;
};

// The newline is left out because ParseInputScript has to see it to count lines.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

ParsedScript ParseInputScript(std::string_view text) {
  ParsedScript result;
  int line = 1;
  size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '\n') {
      ++line;
      ++pos;
    } else if (IsBlank(c)) {
      ++pos;
    } else if (c == '#') {
      // Stops on the newline, not past it, so the first branch still counts the line.
      pos = text.find('\n', pos);
      if (pos == std::string_view::npos) pos = text.size();
    } else {
      size_t end = pos;
      // A '#' ends a token even without a blank before it: "a#b" is the key a and a comment.
      while (end < text.size() && text[end] != '\n' && !IsBlank(text[end]) && text[end] != '#')
        ++end;
      const std::string_view token = text.substr(pos, end - pos);
      if (auto reason = TokenParser(result.events, token, line).Parse()) {
        result.events.clear();
        result.error = ScriptError{std::string(token), line, std::move(*reason)};
        return result;
      }
      pos = end;
    }
  }
  return result;
}

std::string DescribeScriptError(const ScriptError& error) {
  return "input script line " + std::to_string(error.line) + ": \"" + error.token + "\" " +
         error.reason;
}

}  // namespace dealwise::platform
