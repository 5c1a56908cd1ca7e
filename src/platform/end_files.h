// The files a run leaves behind when asked: the screen as a picture, the game
// state as Name=value lines, and the trace.
#pragma once

#include <optional>
#include <string>

#include "platform/options.h"
#include "platform/unique_fd.h"

namespace dealwise::platform {

class EndFiles {
 public:
  // Opens (and makes, if need be) each file the options name, before the run
  // starts, so that a name that is no regular file (a pipe nobody reads, a
  // device, a folder) or cannot be made is refused at once: throws
  // std::invalid_argument naming the setting, and leaves no file it made.
  explicit EndFiles(const Options& options);
  EndFiles(const EndFiles&) = delete;
  EndFiles& operator=(const EndFiles&) = delete;

  // Writes each file through the open made at the start. A file that cannot
  // be written is reported on standard error; the others are still written.
  void Write();

 private:
  struct Target {
    std::string variable;
    std::string path;
    UniqueFd fd;
    bool made = false;  // this run made the file
  };
  static std::optional<Target> Open(const std::string& variable, const std::string& path);
  void RemoveMade();

  std::optional<Target> snapshot_, state_, trace_;
};

}  // namespace dealwise::platform
