// Can a file of this name be read?
#include "toolkit/file_exists.h"

#include <fcntl.h>

namespace dealwise {

namespace {

constexpr std::size_t kMaxName = 12;  // the longest eight-dot-three name

}  // namespace

// One open, for reading only (a read-only card file is still there to load),
// that never waits: only a regular file counts, so a folder is absent and a
// pipe is never waited on. The caller that goes on to read the file reads it
// through this same descriptor, so that nothing can be swapped in between.
platform::OpenedFile OpenExistingFile(const std::string& name) {
  return platform::OpenRegularFile(name.substr(0, kMaxName), O_RDONLY);
}

bool FileExists(const std::string& name) { return OpenExistingFile(name).fd.valid(); }

}  // namespace dealwise
