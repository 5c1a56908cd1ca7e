#include "platform/end_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <utility>

#include "platform/graph/screen_png.h"
#include "platform/session.h"

namespace dealwise::platform {

namespace {

std::function<StateReport()>& Reporter() {
  static std::function<StateReport()> reporter;
  return reporter;
}

void Complain(const std::string& variable, const std::string& problem) {
  std::cerr << "dealwise: " << variable << ": " << problem << "\n";
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

void WriteTextFile(const std::string& variable, const std::string& path, const std::string& text) {
  std::FILE* raw = std::fopen(path.c_str(), "wb");
  if (!raw) {
    Complain(variable, path + ": " + std::strerror(errno));
    return;
  }
  std::unique_ptr<std::FILE, FileCloser> file(raw);
  const bool written = std::fwrite(text.data(), 1, text.size(), raw) == text.size();
  const bool flushed = std::fflush(raw) == 0;
  if (!written || !flushed) Complain(variable, path + ": " + std::strerror(errno));
}

std::string StateText() {
  if (!Reporter()) return "";
  std::string text;
  try {
    for (const auto& [name, value] : Reporter()()) text += name + "=" + value + "\n";
  } catch (const std::exception& e) {
    Complain("DEALWISE_STATE", std::string("the game state could not be reported: ") + e.what());
  }
  return text;
}

std::string TraceText() {
  std::string text;
  for (const std::string& line : TraceLines()) text += line + "\n";
  return text;
}

}  // namespace

void SetStateReporter(std::function<StateReport()> reporter) { Reporter() = std::move(reporter); }

void WriteEndFilesFor(const Options& options) {
  if (!options.snapshot_path.empty()) {
    std::string error;
    if (!WriteScreenPng(options.snapshot_path, &error)) Complain("DEALWISE_SNAPSHOT", error);
  }
  if (!options.state_path.empty()) WriteTextFile("DEALWISE_STATE", options.state_path, StateText());
  if (!options.trace_path.empty()) WriteTextFile("DEALWISE_TRACE", options.trace_path, TraceText());
}

}  // namespace dealwise::platform
