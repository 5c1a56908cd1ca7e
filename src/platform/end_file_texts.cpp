/*
 * Joins the reporter's pairs and the kept trace lines into newline-ended text for the end files.
 */
#include "platform/end_file_texts.h"

#include <unistd.h>

#include <exception>
#include <functional>
#include <utility>

#include "platform/quiet_write.h"
#include "platform/session.h"

namespace dealwise::platform {

namespace {

// A function-local static is built on first use, so setting it during static initialization works
// too.
std::function<StateReport()>& Reporter() {
  static std::function<StateReport()> reporter;
  return reporter;
}

}  // namespace

void SetStateReporter(std::function<StateReport()> reporter) { Reporter() = std::move(reporter); }

void ReportEndFileProblem(const std::string& variable, const std::string& problem) {
  WriteToConsole(STDERR_FILENO, "dealwise: " + variable + ": " + problem + "\n");
}

std::string StateText() {
  // Calling an empty std::function would throw and be reported below as a failure.
  if (!Reporter()) return "";
  // Declared outside the try, so lines joined before a throw are still returned.
  std::string text;
  try {
    for (const auto& [name, value] : Reporter()()) text += name + "=" + value + "\n";
  } catch (const std::exception& e) {
    ReportEndFileProblem("DEALWISE_STATE",
                         std::string("the game state could not be reported: ") + e.what());
  }
  return text;
}

std::string TraceText() {
  std::string text;
  for (const std::string& line : TraceLines()) text += line + "\n";
  return text;
}

}  // namespace dealwise::platform
