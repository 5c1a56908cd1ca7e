#include "platform/end_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/graph/screen_png.h"
#include "platform/quiet_write.h"
#include "platform/regular_file.h"
#include "platform/session.h"

namespace dealwise::platform {

namespace {

std::function<StateReport()>& Reporter() {
  static std::function<StateReport()> reporter;
  return reporter;
}

void Complain(const std::string& variable, const std::string& problem) {
  WriteToConsole(STDERR_FILENO, "dealwise: " + variable + ": " + problem + "\n");
}

// The file is written afresh from its start, however long it was before.
bool Rewind(int fd) { return ::lseek(fd, 0, SEEK_SET) == 0 && ::ftruncate(fd, 0) == 0; }

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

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

EndFiles::EndFiles(const Options& options) {
  try {
    snapshot_ = Open("DEALWISE_SNAPSHOT", options.snapshot_path);
    state_ = Open("DEALWISE_STATE", options.state_path);
    trace_ = Open("DEALWISE_TRACE", options.trace_path);
  } catch (...) {
    RemoveMade();
    throw;
  }
}

std::optional<EndFiles::Target> EndFiles::Open(const std::string& variable,
                                               const std::string& path) {
  if (path.empty()) return std::nullopt;
  Target target{variable, path, {}, false};
  OpenedFile file = OpenRegularFile(path, O_WRONLY);
  if (file.kind == FileKind::Missing) {
    file = OpenRegularFile(path, O_WRONLY | O_CREAT | O_EXCL);
    target.made = file.kind == FileKind::Regular;
  }
  if (file.kind != FileKind::Regular) {
    throw std::invalid_argument(variable + ": cannot write \"" + path +
                                "\": " + DescribeFailedOpen(file));
  }
  target.fd = std::move(file.fd);
  return target;
}

void EndFiles::RemoveMade() {
  for (std::optional<Target>* target : {&snapshot_, &state_, &trace_}) {
    if (*target && (*target)->made) ::unlink((*target)->path.c_str());
  }
}

void EndFiles::Write() {
  if (snapshot_) {
    std::string error;
    std::unique_ptr<std::FILE, FileCloser> file;
    const int copy = Rewind(snapshot_->fd.get()) ? ::dup(snapshot_->fd.get()) : -1;
    if (copy >= 0) {
      file.reset(::fdopen(copy, "wb"));
      if (!file) ::close(copy);
    }
    if (!file) {
      Complain(snapshot_->variable, snapshot_->path + ": " + std::strerror(errno));
    } else if (!WriteScreenPng(file.get(), snapshot_->path, &error)) {
      Complain(snapshot_->variable, error);
    }
  }
  for (auto [target, text] : {std::pair{&state_, state_ ? StateText() : std::string()},
                              std::pair{&trace_, trace_ ? TraceText() : std::string()}}) {
    if (!*target) continue;
    const int fd = (*target)->fd.get();
    if (!Rewind(fd) || !WriteAll(fd, text)) {
      Complain((*target)->variable, (*target)->path + ": " + std::strerror(errno));
    }
  }
}

}  // namespace dealwise::platform
