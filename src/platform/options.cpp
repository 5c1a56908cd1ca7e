/*
 * Builds one Options value from named text settings and the command-line parameters. ParseOptions
 * asks a lookup function for each setting, so it does not depend on where the values come from;
 * OptionsFromEnvironment passes it a lookup over the process environment. Numbers and times go
 * through strict helpers that return nothing on bad text, and the caller then refuses the setting
 * by throwing std::invalid_argument. The first bad setting ends the parse, so no partly filled
 * Options is returned.
 */
#include "platform/options.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace dealwise::platform {

namespace {

// Because this cannot return, callers may dereference an optional right after the check that calls
// it.
[[noreturn]] void Refuse(const std::string& name, const std::string& value,
                         const std::string& expected) {
  throw std::invalid_argument(name + "=\"" + value + "\" is not valid: expected " + expected);
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A whole number made of digits only, from lowest to highest.
std::optional<uint64_t> Number(const std::string& text, uint64_t lowest, uint64_t highest) {
  if (!AllDigits(text)) return std::nullopt;
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits too long for 64 bits, such as twenty nines, are reported through ec and refused instead
  // of wrapping. Leading zeros are fine: "08" reads as 8.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

std::string Lower(std::string text) {
  // The cast matters because tolower is undefined for a negative char other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// HH:MM:SS.CC to hundredths of a second since midnight.
std::optional<uint32_t> ClockTime(const std::string& text) {
  // Checking the length first keeps every index and substr below in range, and makes each field
  // exactly two digits.
  if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') return std::nullopt;
  const auto hh = Number(text.substr(0, 2), 0, 23);
  const auto mm = Number(text.substr(3, 2), 0, 59);
  const auto ss = Number(text.substr(6, 2), 0, 59);
  const auto cc = Number(text.substr(9, 2), 0, 99);
  if (!hh || !mm || !ss || !cc) return std::nullopt;
  // 01:02:03.04 gives 3723 seconds, so 372304; the largest result, 8639999, fits easily in 32
  // bits.
  return static_cast<uint32_t>(((*hh * 60 + *mm) * 60 + *ss) * 100 + *cc);
}

}  // namespace

Options ParseOptions(const SettingLookup& lookup, std::vector<std::string> params) {
  Options options;
  options.params = std::move(params);
  auto get = [&lookup](const std::string& name) -> std::optional<std::string> {
    auto value = lookup(name);
    // An empty value counts as unset, so it keeps the default and is not refused.
    if (value && value->empty()) return std::nullopt;
    return value;
  };

  if (auto v = get("DEALWISE_VIDEO")) {
    const std::string kind = Lower(*v);
    if (kind == "window") {
      options.video = VideoKind::Window;
    } else if (kind == "headless") {
      options.video = VideoKind::Headless;
    } else {
      Refuse("DEALWISE_VIDEO", *v, "window or headless");
    }
  }
  if (auto v = get("DEALWISE_INPUT")) options.input_path = *v;
  if (auto v = get("DEALWISE_MOUSE")) {
    if (*v != "0" && *v != "1") Refuse("DEALWISE_MOUSE", *v, "0 or 1");
    // Without the setting this optional stays as it was, and the headless backend then takes it as
    // no mouse.
    options.mouse = *v == "1";
  }
  if (auto v = get("DEALWISE_SNAPSHOT")) options.snapshot_path = *v;
  if (auto v = get("DEALWISE_STATE")) options.state_path = *v;
  if (auto v = get("DEALWISE_TRACE")) options.trace_path = *v;
  if (auto v = get("DEALWISE_HEAP")) {
    // The free-memory queries answer in 32-bit signed numbers.
    const auto bytes = Number(*v, 1, 2147483647);
    if (!bytes) Refuse("DEALWISE_HEAP", *v, "a number of bytes from 1 to 2147483647");
    options.heap_bytes = static_cast<uint32_t>(*bytes);
  }
  if (auto v = get("DEALWISE_CLOCK")) {
    const auto cs = ClockTime(*v);
    if (!cs) Refuse("DEALWISE_CLOCK", *v, "a time of day HH:MM:SS.CC");
    options.clock_start_cs = *cs;
  }
  if (auto v = get("DEALWISE_SCALE")) {
    const auto scale = Number(*v, 1, 16);
    if (!scale) Refuse("DEALWISE_SCALE", *v, "a whole number from 1 to 16");
    options.scale = static_cast<int>(*scale);
  }
  if (auto v = get("DEALWISE_RENDERER")) {
    options.renderer = Lower(*v);
    // The check uses the lower-cased copy, while the message quotes the value as it was typed.
    if (options.renderer != "software" && options.renderer != "accelerated")
      Refuse("DEALWISE_RENDERER", *v, "software or accelerated");
  }
  if (auto v = get("DEALWISE_PRINTER")) options.printer_path = *v;
  if (auto v = get("DEALWISE_WAIT_LOG")) options.wait_log_path = *v;
  return options;
}

Options OptionsFromEnvironment(int argc, char** argv) {
  std::vector<std::string> params;
  for (int i = 1; i < argc; ++i) params.emplace_back(argv[i]);
  return ParseOptions(
      [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        // Building a std::string from a null pointer is undefined, so an unset variable must leave
        // here.
        if (!value) return std::nullopt;
        return std::string(value);
      },
      std::move(params));
}

}  // namespace dealwise::platform
