// Running a piece of game code headless in a test: a session with a scripted
// keyboard and mouse, a virtual clock and the trace kept in memory.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/options.h"
#include "platform/session.h"

namespace dealwise::test {

// Headless, the trace kept, the given input script; adjust the rest as needed.
inline platform::Options HeadlessOptions(std::string script = "") {
  platform::Options options;
  options.video = platform::VideoKind::Headless;
  options.input_text = std::move(script);
  options.keep_trace = true;
  return options;
}

// Runs body in its own session and returns the exit status: 0 when body
// returns, the code given to Halt, 3 when body waited for input past the end
// of the script, 2 when the script is refused, 1 after an uncaught exception.
inline int RunHeadless(const platform::Options& options, const std::function<void()>& body) {
  return platform::RunWithOptions(options, body);
}

inline int RunHeadless(const std::string& script, const std::function<void()>& body) {
  return RunHeadless(HeadlessOptions(script), body);
}

struct HeadlessResult {
  int exit_code = 0;
  std::string stderr_text;  // what the run wrote on its text screen
};

// The same, also catching what the run writes on standard error.
inline HeadlessResult RunHeadlessCapturing(const platform::Options& options,
                                           const std::function<void()>& body) {
  testing::internal::CaptureStderr();
  HeadlessResult result;
  result.exit_code = RunHeadless(options, body);
  result.stderr_text = testing::internal::GetCapturedStderr();
  return result;
}

}  // namespace dealwise::test
