#include "platform/end_files.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/end_file_texts.h"
#include "platform/graph/screen_png.h"
#include "platform/regular_file.h"

namespace dealwise::platform {

namespace {

std::string SystemError(const std::string& path) { return path + ": " + std::strerror(errno); }

bool WriteText(std::FILE* file, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

// The folder a path lies in, and the name in it.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The system would let this user write the file but not make one beside it
// (a folder it may not write to, a sticky folder).
bool FolderRefused(int error) { return error == EACCES || error == EPERM; }

}  // namespace

EndFiles::EndFiles(const Options& options, const std::vector<std::string>& inputs) {
  try {
    snapshot_ = Open("DEALWISE_SNAPSHOT", options.snapshot_path);
    state_ = Open("DEALWISE_STATE", options.state_path);
    trace_ = Open("DEALWISE_TRACE", options.trace_path);
    RefuseInputs(options, inputs);
  } catch (...) {
    RemoveMade();
    throw;
  }
}

std::optional<EndFiles::Target> EndFiles::Open(const std::string& variable,
                                               const std::string& path) {
  if (path.empty()) return std::nullopt;
  Target target{variable, path, path, {}};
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
  struct stat st {};
  if (::fstat(target.fd.get(), &st) == 0) {
    target.device = st.st_dev;
    target.inode = st.st_ino;
    target.owner = st.st_uid;
    target.group = st.st_gid;
    target.mode = st.st_mode & 07777;
  }
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    target.real_path = real;
    std::free(real);
  }
  return target;
}

// An end file is written over at the end of the run, so it must not be a
// file the run reads, nor another end file.
void EndFiles::RefuseInputs(const Options& options, const std::vector<std::string>& inputs) const {
  struct Kept {
    std::string what;
    std::string path;
  };
  std::vector<Kept> kept;
  if (!options.input_text && !options.input_path.empty()) {
    kept.push_back({"the input script", options.input_path});
  }
  if (options.printer_path) kept.push_back({"the printer file", *options.printer_path});
  for (const std::string& input : inputs) kept.push_back({"the card deck", input});

  std::vector<const Target*> earlier;
  for (const std::optional<Target>* target : {&snapshot_, &state_, &trace_}) {
    if (!*target) continue;
    const Target& t = **target;
    const auto refuse = [&t](const std::string& what, const std::string& path) {
      throw std::invalid_argument(t.variable + ": \"" + t.path + "\" is " + what + " \"" + path +
                                  "\": an end file must be a file of its own");
    };
    for (const Target* other : earlier) {
      if (other->device == t.device && other->inode == t.inode) {
        refuse("the " + other->variable + " file", other->path);
      }
    }
    for (const Kept& k : kept) {
      struct stat st {};
      if (::stat(k.path.c_str(), &st) == 0 && st.st_dev == t.device && st.st_ino == t.inode) {
        refuse(k.what, k.path);
      }
    }
    earlier.push_back(&t);
  }
}

void EndFiles::RemoveMade() {
  for (std::optional<Target>* target : {&snapshot_, &state_, &trace_}) {
    if (*target && (*target)->made) ::unlink((*target)->path.c_str());
  }
}

// Reports the failure; a file this run made, and that is still the one it
// made, goes again, so that nothing half written or empty is left.
void EndFiles::Fail(Target& target, const std::string& problem) {
  ReportEndFileProblem(target.variable, problem);
  struct stat st {};
  if (target.made && ::stat(target.real_path.c_str(), &st) == 0 && st.st_dev == target.device &&
      st.st_ino == target.inode) {
    ::unlink(target.real_path.c_str());
  }
}

// The new contents go to a temporary file beside the old one, which is
// replaced only once all of them are written: a full disk leaves the old file
// as it was.
bool EndFiles::Replace(Target& target, const Contents& contents) {
  const auto [folder, name] = SplitPath(target.real_path);
  std::string temp = folder + "/." + name + ".XXXXXX";
  UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (!fd.valid()) {
    if (FolderRefused(errno)) return WriteInPlace(target, contents);
    Fail(target, SystemError(target.path));
    return false;
  }
  // The new file takes the old one's permissions and, where allowed, owner.
  ::fchmod(fd.get(), target.mode);
  if (::fchown(fd.get(), target.owner, target.group) != 0) {
    // Only root may give a file away; the new one stays this user's.
  }
  std::FILE* file = ::fdopen(fd.get(), "wb");
  if (file) fd.Release();
  std::string error;
  bool written = file && contents(file, &error);
  if (written && error.empty() && std::ferror(file)) written = false;
  if (!written && error.empty()) error = SystemError(target.path);
  if (file && std::fclose(file) != 0 && written) {
    written = false;
    error = SystemError(target.path);
  }
  if (written && ::rename(temp.c_str(), target.real_path.c_str()) != 0) {
    const int rename_error = errno;
    ::unlink(temp.c_str());
    if (FolderRefused(rename_error)) return WriteInPlace(target, contents);
    errno = rename_error;
    Fail(target, SystemError(target.path));
    return false;
  }
  if (!written) {
    ::unlink(temp.c_str());
    Fail(target, error);
  }
  return written;
}

// Where no file may be made beside it, the file is written through the open
// made at the start, as the only way left; a failed write leaves it empty.
bool EndFiles::WriteInPlace(Target& target, const Contents& contents) {
  const int fd = target.fd.get();
  const int copy = ::lseek(fd, 0, SEEK_SET) == 0 && ::ftruncate(fd, 0) == 0 ? ::dup(fd) : -1;
  std::FILE* file = copy >= 0 ? ::fdopen(copy, "wb") : nullptr;
  if (!file && copy >= 0) ::close(copy);
  std::string error;
  bool written = file && contents(file, &error);
  if (!written && error.empty()) error = SystemError(target.path);
  if (file && std::fclose(file) != 0 && written) {
    written = false;
    error = SystemError(target.path);
  }
  if (!written) {
    if (::ftruncate(fd, 0) != 0) {
      // Nothing more can be done with a file that cannot even be emptied.
    }
    Fail(target, error);
  }
  return written;
}

bool EndFiles::Write() {
  bool all_written = true;
  if (snapshot_) {
    all_written = Replace(*snapshot_,
                          [path = snapshot_->path](std::FILE* file, std::string* error) {
                            return WriteScreenPng(file, path, error);
                          }) &&
                  all_written;
  }
  if (state_) {
    const std::string text = StateText();
    all_written = Replace(*state_, [&text](std::FILE* file,
                                           std::string*) { return WriteText(file, text); }) &&
                  all_written;
  }
  if (trace_) {
    const std::string text = TraceText();
    all_written = Replace(*trace_, [&text](std::FILE* file,
                                           std::string*) { return WriteText(file, text); }) &&
                  all_written;
  }
  return all_written;
}

}  // namespace dealwise::platform
