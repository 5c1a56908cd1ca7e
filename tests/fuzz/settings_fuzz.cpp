// The settings parser on any environment: lines NAME=VALUE (the last of a
// name counts, as with setenv), then, after a line "--", the command-line
// parameters, one a line. A setting is either refused with a message that names it and
// its value, or every option comes out as the values say.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/options.h"

using dealwise::fuzz::Require;
using namespace dealwise::platform;

namespace {

// The map holds one value per name, while the parameters keep their order, repeats and empty
// entries.
struct Input {
  std::map<std::string, std::string> environment;
  std::vector<std::string> params;
};

Input Split(std::string_view text) {
  Input input;
  bool in_params = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // The environment and the command line hold C strings: a NUL ends one.
    std::string_view line = text.substr(0, end);
    // The cut comes before any test of the line, so "--" followed by a NUL and more text still
    // starts the parameters.
    line = line.substr(0, line.find('\0'));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (in_params) {
      input.params.emplace_back(line);
    } else if (line == "--") {
      in_params = true;
    } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
      // The first equals sign splits the line: "A=b=c" sets A to "b=c". A line without one sets
      // nothing.
      input.environment[std::string(line.substr(0, equals))] = line.substr(equals + 1);
    }
  }
  return input;
}

// A whole number of decimal digits only, saturated well above every limit.
std::optional<uint64_t> Digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Without the stop a long number would wrap round: 18446744073709551617, which is 2^64 + 1,
    // would read as 1 and pass as a valid heap size. Once past 1e12 the value stays put, but the
    // rest of the text is still checked for digits.
    value = value > 1'000'000'000'000 ? value : value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}

bool InRange(std::string_view text, uint64_t lowest, uint64_t highest) {
  const auto value = Digits(text);
  return value && *value >= lowest && *value <= highest;
}

std::string Lower(std::string text) {
  for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

// The size is tested first, so the fixed positions exist. Each field needs both its digits:
// "09:05:00.00" is valid, "9:05:00.00" is one character short.
bool ValidClock(std::string_view v) {
  return v.size() == 11 && v[2] == ':' && v[5] == ':' && v[8] == '.' &&
         InRange(v.substr(0, 2), 0, 23) && InRange(v.substr(3, 2), 0, 59) &&
         InRange(v.substr(6, 2), 0, 59) && InRange(v.substr(9, 2), 0, 99);
}

// Whether a value is acceptable, for the settings that check theirs.
bool Valid(const std::string& name, const std::string& value) {
  if (name == "DEALWISE_VIDEO") return Lower(value) == "window" || Lower(value) == "headless";
  if (name == "DEALWISE_MOUSE") return value == "0" || value == "1";
  if (name == "DEALWISE_HEAP") return InRange(value, 1, 2147483647);
  if (name == "DEALWISE_CLOCK") return ValidClock(value);
  if (name == "DEALWISE_SCALE") return InRange(value, 1, 16);
  if (name == "DEALWISE_RENDERER")
    return Lower(value) == "software" || Lower(value) == "accelerated";
  return true;
}

// A missing name and one set to nothing both give "", so the checks treat them alike, though the
// parser is told the difference.
std::string Given(const Input& input, const std::string& name) {
  const auto it = input.environment.find(name);
  return it == input.environment.end() ? "" : it->second;
}

// The name is taken from the message and judged against the input, so when several settings are
// wrong the parser may name any of them. No name from Split holds an equals sign, so the first one
// in the message ends the name.
void CheckRefusal(const Input& input, const std::string& message) {
  const std::size_t equals = message.find("=\"");
  Require(equals != std::string::npos, "a refusal says NAME=\"VALUE\"");
  const std::string name = message.substr(0, equals);
  const std::string value = Given(input, name);
  Require(!value.empty() && !Valid(name, value), "a refusal names a setting whose value is wrong");
  Require(message.rfind(name + "=\"" + value + "\" is not valid: expected ", 0) == 0,
          "a refusal quotes the value and says what was expected");
}

void CheckOptions(const Input& input, const Options& o) {
  const auto given = [&](const char* name) { return Given(input, name); };
  Require(o.video == (Lower(given("DEALWISE_VIDEO")) == "headless" ? VideoKind::Headless
                                                                   : VideoKind::Window),
          "DEALWISE_VIDEO picks the backend");
  Require(o.input_path == given("DEALWISE_INPUT") &&
              o.snapshot_path == given("DEALWISE_SNAPSHOT") &&
              o.state_path == given("DEALWISE_STATE") && o.trace_path == given("DEALWISE_TRACE"),
          "file names are taken as given");
  Require(o.printer_path.value_or("") == given("DEALWISE_PRINTER") &&
              o.printer_path.has_value() == !given("DEALWISE_PRINTER").empty(),
          "the printer file is taken as given");
  const std::string mouse = given("DEALWISE_MOUSE");
  Require(mouse.empty() ? !o.mouse.has_value() : o.mouse == (mouse == "1"),
          "DEALWISE_MOUSE sets the mouse");
  const std::string heap = given("DEALWISE_HEAP");
  Require(o.heap_bytes == (heap.empty() ? 450000u : *Digits(heap)), "DEALWISE_HEAP sets the heap");
  const std::string scale = given("DEALWISE_SCALE");
  Require(o.scale == (scale.empty() ? 0 : static_cast<int>(*Digits(scale))),
          "DEALWISE_SCALE sets the scale");
  Require(o.renderer == Lower(given("DEALWISE_RENDERER")), "DEALWISE_RENDERER names the renderer");
  const std::string clock = given("DEALWISE_CLOCK");
  uint64_t cs = 12u * 360000u;
  if (!clock.empty()) {
    cs = ((*Digits(clock.substr(0, 2)) * 60 + *Digits(clock.substr(3, 2))) * 60 +
          *Digits(clock.substr(6, 2))) *
             100 +
         *Digits(clock.substr(9, 2));
  }
  Require(o.clock_start_cs == cs && o.clock_start_cs < 24u * 360000u,
          "DEALWISE_CLOCK sets the time of day");
  Require(o.params == input.params, "the parameters are kept in order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const Input input = Split(std::string_view(reinterpret_cast<const char*>(data), size));
  bool any_wrong = false;
  // The verdict is worked out before the parser runs, from the values alone; an empty value counts
  // as not set and is not wrong.
  for (const auto& [name, value] : input.environment) {
    any_wrong = any_wrong || (!value.empty() && !Valid(name, value));
  }
  try {
    const Options options = ParseOptions(
        [&input](const std::string& name) -> std::optional<std::string> {
          const auto it = input.environment.find(name);
          if (it == input.environment.end()) return std::nullopt;
          return it->second;
        },
        input.params);
    // Require aborts and does not throw, so a check that fails inside the try block cannot be
    // taken for a refusal by the handler below.
    Require(!any_wrong, "a wrong value is refused");
    CheckOptions(input, options);
  } catch (const std::invalid_argument& e) {
    Require(any_wrong, "only a wrong value is refused");
    CheckRefusal(input, e.what());
  }
  return 0;
}
