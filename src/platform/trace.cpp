/*
 * Keeps the trace in one process-wide list behind an on/off flag. Switching tracing off leaves the
 * lines readable after a session; the next session's start clears them.
 */
#include "platform/trace.h"

#include <utility>
#include <vector>

#include "platform/session.h"

namespace dealwise::platform {

namespace {

bool tracing = false;

std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

void SetTracing(bool on) { tracing = on; }

bool TracingOn() { return tracing; }

void AddTraceLine(std::string line) {
  if (tracing) Lines().push_back(std::move(line));
}

const std::vector<std::string>& TraceLines() { return Lines(); }

void ClearTrace() { Lines().clear(); }

}  // namespace dealwise::platform
