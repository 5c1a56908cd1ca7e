// The frame around every run: settings first, then the session, the body,
// and the end files whichever way the body ends.
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "platform/runtime.h"
#include "platform/session.h"
#include "platform/standard_descriptors.h"

namespace dealwise::platform {

namespace {

// Exit statuses of our own, beside the game's 0 and 1.
constexpr int kExitBadSetup = 2;
constexpr int kExitFatal = 1;

}  // namespace

int RunWithOptions(Options options, const std::function<void()>& body) {
  std::unique_ptr<Session> session;
  try {
    session = std::make_unique<Session>(std::move(options));
  } catch (const std::invalid_argument& e) {
    std::cerr << "dealwise: " << e.what() << "\n";
    return kExitBadSetup;
  } catch (const std::exception& e) {
    std::cerr << "dealwise: cannot start: " << e.what() << "\n";
    return kExitFatal;
  }

  int code = 0;
  try {
    body();
  } catch (const ProgramExit& exit) {
    code = exit.code;
  } catch (const std::exception& e) {
    std::cerr << "dealwise: fatal error: " << e.what() << "\n";
    code = kExitFatal;
  } catch (...) {
    std::cerr << "dealwise: fatal error\n";
    code = kExitFatal;
  }
  session->WriteEndFiles();
  return code;
}

int RunProgram(int argc, char** argv, const std::function<void()>& body) {
  OpenMissingStandardDescriptors();
  Options options;
  try {
    options = OptionsFromEnvironment(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::cerr << "dealwise: " << e.what() << "\n";
    return kExitBadSetup;
  }
  return RunWithOptions(std::move(options), body);
}

}  // namespace dealwise::platform
