// The files a run leaves behind when asked: the screen as a picture, the game
// state as Name=value lines, and the trace.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/options.h"
#include "platform/unique_fd.h"

namespace dealwise::platform {

class EndFiles {
 public:
  // Opens (and makes, if need be) each file the options name, before the run
  // starts, so that a name that is no regular file (a pipe nobody reads, a
  // device, a folder) or cannot be made is refused at once, and so is one
  // that is the same file as another end file, the input script, the
  // printer file or one of `inputs` (the card deck): throws
  // std::invalid_argument naming the setting, and leaves no file it made.
  EndFiles(const Options& options, const std::vector<std::string>& inputs);
  EndFiles(const EndFiles&) = delete;
  EndFiles& operator=(const EndFiles&) = delete;

  // Writes each file whole or not at all: a file that cannot be written is
  // reported on standard error and keeps what it held before (one this run
  // made is removed); the others are still written. False when any failed.
  bool Write();

 private:
  struct Target {
    std::string variable;
    std::string path;
    std::string real_path;  // links resolved: the file that is replaced
    UniqueFd fd;            // the open made at the start
    dev_t device = 0;
    ino_t inode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    bool made = false;  // this run made the file
  };
  // Writes the new contents on the stream, true when all of them went.
  using Contents = std::function<bool(std::FILE* file, std::string* error)>;

  static std::optional<Target> Open(const std::string& variable, const std::string& path);
  void RefuseInputs(const Options& options, const std::vector<std::string>& inputs) const;
  static bool Replace(Target& target, const Contents& contents);
  static bool WriteInPlace(Target& target, const Contents& contents);
  static void Fail(Target& target, const std::string& problem);
  void RemoveMade();

  std::optional<Target> snapshot_, state_, trace_;
};

}  // namespace dealwise::platform
