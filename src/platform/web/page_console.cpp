// The console's streams on a page: standard output and error are the
// browser's console (the module's print and printErr), always there, and
// take every line at once. The page has no other file to write to.
#include <unistd.h>

#include "platform/quiet_write.h"
#include "platform/standard_descriptors.h"

namespace dealwise::platform {

void OpenMissingStandardDescriptors() {}

bool WriteQuietly(int fd, std::string_view data, std::chrono::steady_clock::time_point) {
  if (fd != STDOUT_FILENO && fd != STDERR_FILENO) return false;
  return ::write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size());
}

}  // namespace dealwise::platform
