// tools/check-style over small trees of its own: each rule it keeps is
// broken once, and a tree that keeps them all passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace dealwise::test {
namespace {

using test::PrintTo;

namespace fs = std::filesystem;

struct StyleCase {
  // Ends the test's name by way of CaseName, so it must be unique and keep to letters, digits and
  // underscores.
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // path, text
  bool passes;
  const char* says;  // part of the message when it fails
};

// The tidy tree shows the allowed side of rules broken further down: SDL.h is included under
// src/platform/window but refused under src/screens, and "$1" is quoted where the play script
// leaves it bare.
const std::vector<StyleCase> kCases = {
    {"tidy_tree",
     {{"src/rules/a.h", "#pragma once\n\nint A();\n"},
      {"src/platform/window/b.cpp", "#include <SDL.h>\n"},
      {"tests/rules/a_test.cpp", "#include \"rules/a.h\"\n\n#include \"support/s.h\"\n"},
      {"tests/support/s.h", "#pragma once\n"},
      {"tools/run-it", "#!/usr/bin/env bash\nset -euo pipefail\necho \"$1\"\n"},
      {"src/platform/web/page/page.js", "'use strict';\nconsole.log(DW.KEY);\n"}},
     true,
     ""},
    {"misformatted", {{"src/rules/a.cpp", "int  A() { return 1; }\n"}}, false, ".clang-format"},
    {"sdl_in_a_screen", {{"src/screens/s.cpp", "#include <SDL.h>\n"}}, false, "SDL"},
    {"sdl2_path_in_a_test", {{"tests/e2e/t.cpp", "#include \"SDL2/SDL_audio.h\"\n"}}, false, "SDL"},
    {"test_header_like_a_game_header",
     {{"tests/toolkit/probe.h", "#pragma once\n"},
      {"tests/screens/t.cpp", "#include \"toolkit/probe.h\"\n"}},
     false,
     "\"toolkit/probe.h\""},
    // Found by its first line, whatever its name: an unquoted argument.
    {"unquoted_word_in_a_script", {{"play", "#!/bin/sh\ncd $1\n"}}, false, "SC2086"},
    {"unused_variable_in_the_page",
     {{"src/platform/web/page/page.js", "'use strict';\nconst unused = 1;\n"}},
     false,
     "no-unused-vars"},
};

class CheckStyle : public testing::TestWithParam<StyleCase> {};

TEST_P(CheckStyle, KeepsEachRule) {
  const StyleCase& c = GetParam();
  TempDir tree;
  fs::copy_file(CLANG_FORMAT_FILE, tree.path() / ".clang-format");
  for (const auto& [path, text] : c.files) {
    // For a path without a folder, such as play, this is the root itself, and creating a folder
    // that exists is no error.
    fs::create_directories((tree.path() / path).parent_path());
    WriteFileBytes(tree.File(path), text);
  }
  LaunchSpec launch;
  launch.argv = {CHECK_STYLE, tree.path().string()};
  // Output and errors land in one string, so the message is found whichever stream it was written
  // to.
  const CapturedRun run = RunCapturing(launch, std::chrono::milliseconds(60000));
  ASSERT_FALSE(run.end.timed_out);
  // A broken rule must give exactly 1; a shell's 127 for a command not found fails the case.
  EXPECT_EQ(run.end.code, c.passes ? 0 : 1) << run.output;
  // The exit code alone could come from another rule, so the message must also name the one
  // broken.
  if (!c.passes) {
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, CheckStyle, testing::ValuesIn(kCases), test::CaseName);

}  // namespace
}  // namespace dealwise::test
