#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace dealwise::platform {

OpenedFile OpenRegularFile(const std::string& path, int flags) {
  OpenedFile file;
  if (path.empty() || path.find('\0') != std::string::npos) {
    file.error = ENOENT;
    return file;
  }
  // Non-blocking, so that a pipe or a device answers at once; no controlling
  // terminal is picked up on the way.
  UniqueFd fd(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
  if (!fd.valid()) {
    file.error = errno;
    switch (file.error) {
      case ENOENT:
      case ENOTDIR:
        file.kind = FileKind::Missing;
        break;
      case EISDIR:  // a folder asked for writing
      case ENXIO:   // a pipe with no reader asked for writing, a device without its driver
        file.kind = FileKind::NotRegular;
        break;
      default:
        file.kind = FileKind::Refused;
        break;
    }
    return file;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    file.error = errno;
    file.kind = FileKind::Refused;
    return file;
  }
  if (!S_ISREG(st.st_mode)) {
    file.kind = FileKind::NotRegular;
    return file;
  }
  const int status = ::fcntl(fd.get(), F_GETFL);
  if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0) {
    file.error = errno;
    file.kind = FileKind::Refused;
    return file;
  }
  file.fd = std::move(fd);
  file.kind = FileKind::Regular;
  return file;
}

std::string DescribeFailedOpen(const OpenedFile& file) {
  if (file.kind == FileKind::NotRegular) return "is not a regular file";
  return std::strerror(file.error);
}

}  // namespace dealwise::platform
