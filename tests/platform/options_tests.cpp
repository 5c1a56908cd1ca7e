// Settings from the environment: each variable's accepted forms, the
// defaults, and a refusal naming the variable for each malformed value.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "platform/options.h"

namespace dealwise::platform {
namespace {

// Runs ParseOptions over a map in place of the process environment, so a test sees just the
// variables it lists, whatever the shell has set. The tests then either compare the fields of the
// returned Options or expect std::invalid_argument. Only the last test goes through the real
// environment and an argv.
Options Parse(const std::map<std::string, std::string>& vars,
              std::vector<std::string> params = {}) {
  // The lambda holds vars by reference. That is enough for the lookups made during this call,
  // since a caller's temporary map lives until the full expression ends.
  return ParseOptions(
      [&vars](const std::string& name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        // A missing name gives nullopt, while a name mapped to "" gives an empty string.
        // AnEmptyValueCountsAsNotSet relies on these reaching the parser as different inputs.
        if (it == vars.end()) return std::nullopt;
        return it->second;
      },
      std::move(params));
}

TEST(Options, DefaultsWhenNothingIsSet) {
  const Options o = Parse({});
  EXPECT_EQ(o.video, VideoKind::Window);
  EXPECT_EQ(o.input_path, "");
  EXPECT_FALSE(o.mouse.has_value());
  EXPECT_EQ(o.snapshot_path, "");
  EXPECT_EQ(o.state_path, "");
  EXPECT_EQ(o.trace_path, "");
  EXPECT_EQ(o.heap_bytes, 450000u);
  EXPECT_EQ(o.clock_start_cs, 4320000u);  // 12:00:00.00
  // Zero can only mean that no scale was given, because DEALWISE_SCALE=0 itself is refused.
  EXPECT_EQ(o.scale, 0);
  EXPECT_FALSE(o.printer_path.has_value());
  EXPECT_TRUE(o.params.empty());
}

TEST(Options, EveryVariableIsRead) {
  const Options o = Parse({{"DEALWISE_VIDEO", "headless"},
                           {"DEALWISE_INPUT", "in.txt"},
                           {"DEALWISE_MOUSE", "1"},
                           {"DEALWISE_SNAPSHOT", "shot.png"},
                           {"DEALWISE_STATE", "state.txt"},
                           {"DEALWISE_TRACE", "trace.txt"},
                           {"DEALWISE_HEAP", "224910"},
                           {"DEALWISE_CLOCK", "23:59:58.07"},
                           {"DEALWISE_SCALE", "16"},
                           {"DEALWISE_RENDERER", "Software"},
                           {"DEALWISE_PRINTER", "/tmp/printout"},
                           {"DEALWISE_WAIT_LOG", "waits.txt"}},
                          {"s", "T"});
  EXPECT_EQ(o.video, VideoKind::Headless);
  EXPECT_EQ(o.input_path, "in.txt");
  EXPECT_EQ(o.mouse, true);
  EXPECT_EQ(o.snapshot_path, "shot.png");
  EXPECT_EQ(o.state_path, "state.txt");
  EXPECT_EQ(o.trace_path, "trace.txt");
  EXPECT_EQ(o.heap_bytes, 224910u);
  // 23:59:58.07 is 86398 whole seconds, so 8639807 hundredths.
  EXPECT_EQ(o.clock_start_cs, ((23u * 60 + 59) * 60 + 58) * 100 + 7);
  EXPECT_EQ(o.scale, 16);
  // The value was given as "Software": the setting is matched without regard to case and stored in
  // lower case. The parameters below keep their case.
  EXPECT_EQ(o.renderer, "software");
  EXPECT_EQ(o.printer_path, "/tmp/printout");
  EXPECT_EQ(o.wait_log_path, "waits.txt");
  EXPECT_EQ(o.params, (std::vector<std::string>{"s", "T"}));
}

TEST(Options, AcceptedEdgeValues) {
  EXPECT_EQ(Parse({{"DEALWISE_VIDEO", "Window"}}).video, VideoKind::Window);
  EXPECT_EQ(Parse({{"DEALWISE_VIDEO", "HEADLESS"}}).video, VideoKind::Headless);
  // An empty optional does not compare equal to false, so this also shows that "0" counts as a
  // setting.
  EXPECT_EQ(Parse({{"DEALWISE_MOUSE", "0"}}).mouse, false);
  EXPECT_EQ(Parse({{"DEALWISE_HEAP", "1"}}).heap_bytes, 1u);
  // The largest heap accepted, 2^31 - 1; one byte more is among the malformed values.
  EXPECT_EQ(Parse({{"DEALWISE_HEAP", "2147483647"}}).heap_bytes, 2147483647u);
  EXPECT_EQ(Parse({{"DEALWISE_CLOCK", "00:00:00.00"}}).clock_start_cs, 0u);
  EXPECT_EQ(Parse({{"DEALWISE_SCALE", "1"}}).scale, 1);
}

TEST(Options, AnEmptyValueCountsAsNotSet) {
  const Options o = Parse({{"DEALWISE_VIDEO", ""},
                           {"DEALWISE_HEAP", ""},
                           {"DEALWISE_MOUSE", ""},
                           {"DEALWISE_PRINTER", ""},
                           {"DEALWISE_CLOCK", ""}});
  EXPECT_EQ(o.video, VideoKind::Window);
  EXPECT_EQ(o.heap_bytes, 450000u);
  EXPECT_FALSE(o.mouse.has_value());
  EXPECT_FALSE(o.printer_path.has_value());
  EXPECT_EQ(o.clock_start_cs, 4320000u);
}

struct Malformed {
  std::string variable;
  std::string value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Malformed. Without it a failure would show the parameter as raw bytes.
void PrintTo(const Malformed& m, std::ostream* os) { *os << m.variable << "=\"" << m.value << '"'; }

class MalformedSettings : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedSettings, AreRefusedNamingTheVariable) {
  try {
    // An exception of another type is not caught below and fails the test as well.
    Parse({{GetParam().variable, GetParam().value}});
    FAIL() << GetParam().variable << "=" << GetParam().value << " was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().variable), std::string::npos) << e.what();
  }
}

// Several values sit just past an accepted limit, such as scale 17 after 16. The long heap value
// does not fit in 64 bits, and "headless " shows that blanks are not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Values, MalformedSettings,
    testing::Values(
        Malformed{"DEALWISE_VIDEO", "sdl"}, Malformed{"DEALWISE_VIDEO", "headless "},
        Malformed{"DEALWISE_MOUSE", "yes"}, Malformed{"DEALWISE_MOUSE", "2"},
        Malformed{"DEALWISE_HEAP", "0"}, Malformed{"DEALWISE_HEAP", "-5"},
        Malformed{"DEALWISE_HEAP", "+5"}, Malformed{"DEALWISE_HEAP", "12k"},
        Malformed{"DEALWISE_HEAP", "2147483648"},
        Malformed{"DEALWISE_HEAP", "99999999999999999999999"}, Malformed{"DEALWISE_CLOCK", "12:00"},
        Malformed{"DEALWISE_CLOCK", "24:00:00.00"}, Malformed{"DEALWISE_CLOCK", "12:60:00.00"},
        Malformed{"DEALWISE_CLOCK", "12:00:60.00"}, Malformed{"DEALWISE_CLOCK", "1:00:00.000"},
        Malformed{"DEALWISE_CLOCK", "12-00-00.00"}, Malformed{"DEALWISE_CLOCK", "12:00:00,00"},
        Malformed{"DEALWISE_SCALE", "0"}, Malformed{"DEALWISE_SCALE", "17"},
        Malformed{"DEALWISE_SCALE", "2x"}, Malformed{"DEALWISE_RENDERER", "opengl"},
        Malformed{"DEALWISE_RENDERER", "soft"}),
    [](const testing::TestParamInfo<Malformed>& param_info) {
      // Variables repeat, so the index keeps the names unique, as in DEALWISE_VIDEO_0 and
      // DEALWISE_VIDEO_1. The value is left out because test names may hold only letters, digits
      // and underscores.
      return param_info.param.variable + "_" + std::to_string(param_info.index);
    });

TEST(Options, FromTheEnvironmentAndTheCommandLine) {
  ::setenv("DEALWISE_SCALE", "3", 1);
  ::setenv("DEALWISE_HEAP", "", 1);
  // Writable arrays, since argv takes char* and string literals are const.
  char arg0[] = "dealwise", arg1[] = "g", arg2[] = "st";
  char* argv[] = {arg0, arg1, arg2, nullptr};
  const Options o = OptionsFromEnvironment(3, argv);
  ::unsetenv("DEALWISE_SCALE");
  ::unsetenv("DEALWISE_HEAP");
  EXPECT_EQ(o.scale, 3);
  EXPECT_EQ(o.heap_bytes, 450000u);
  // The program name in argv[0] is not a parameter.
  EXPECT_EQ(o.params, (std::vector<std::string>{"g", "st"}));
}

}  // namespace
}  // namespace dealwise::platform
