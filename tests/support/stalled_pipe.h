// A printer that never reads: a named pipe, opened for reading but never
// read, and already full, so that the next write to it must wait.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace dealwise::test {

class StalledPipe {
 public:
  explicit StalledPipe(const std::string& path) {
    if (::mkfifo(path.c_str(), 0600) != 0) return;
    reader_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    filler_ = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    const std::string chunk(4096, 'f');
    while (filler_ >= 0 && ::write(filler_, chunk.data(), chunk.size()) > 0) {
    }
  }
  ~StalledPipe() {
    if (filler_ >= 0) ::close(filler_);
    if (reader_ >= 0) ::close(reader_);
  }
  StalledPipe(const StalledPipe&) = delete;
  StalledPipe& operator=(const StalledPipe&) = delete;

  bool ready() const { return reader_ >= 0 && filler_ >= 0; }

 private:
  int reader_ = -1;
  int filler_ = -1;
};

}  // namespace dealwise::test
