// The frame around every run: settings first, then the session, the body,
// and the end files whichever way the body ends.
#include <unistd.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/quiet_write.h"
#include "platform/runtime.h"
#include "platform/session.h"
#include "platform/standard_descriptors.h"

namespace dealwise::platform {

namespace {

// Exit statuses of our own, beside the game's 0 and 1.
constexpr int kExitBadSetup = 2;
constexpr int kExitFatal = 1;

void SayOnConsole(const std::string& line) { WriteToConsole(STDERR_FILENO, line + "\n"); }

}  // namespace

int RunWithOptions(Options options, const std::function<void()>& body) {
  std::unique_ptr<Session> session;
  try {
    session = std::make_unique<Session>(std::move(options));
  } catch (const std::invalid_argument& e) {
    SayOnConsole(std::string("dealwise: ") + e.what());
    return kExitBadSetup;
  } catch (const std::exception& e) {
    SayOnConsole(std::string("dealwise: cannot start: ") + e.what());
    return kExitFatal;
  }

  int code = 0;
  try {
    body();
  } catch (const ProgramExit& exit) {
    code = exit.code;
  } catch (const std::exception& e) {
    SayOnConsole(std::string("dealwise: fatal error: ") + e.what());
    code = kExitFatal;
  } catch (...) {
    SayOnConsole("dealwise: fatal error");
    code = kExitFatal;
  }
  // A file asked for and not written whole is as bad as a setting refused:
  // whatever reads it next must not take the run for a good one.
  if (!session->WriteEndFiles()) code = kExitBadSetup;
  return code;
}

int RunProgram(int argc, char** argv, const std::function<void()>& body) {
  OpenMissingStandardDescriptors();
  Options options;
  try {
    options = OptionsFromEnvironment(argc, argv);
  } catch (const std::invalid_argument& e) {
    SayOnConsole(std::string("dealwise: ") + e.what());
    return kExitBadSetup;
  }
  return RunWithOptions(std::move(options), body);
}

}  // namespace dealwise::platform
