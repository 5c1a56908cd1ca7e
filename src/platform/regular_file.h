// Opening a file that must be an ordinary file on disk, without ever waiting:
// a named pipe nobody writes to (or reads from), a terminal or another device
// must not hold the program at its open, nor be taken for a file.
#pragma once

#include <string>

#include "platform/unique_fd.h"

namespace dealwise::platform {

enum class FileKind {
  Regular,     // opened: fd reads or writes the file
  Missing,     // no such file (or no such folder on the way to it)
  NotRegular,  // there, but a folder, a pipe, a device or the like
  Refused,     // there (or to be made), but the system would not open it
};

struct OpenedFile {
  UniqueFd fd;  // valid only for Regular, in blocking mode
  FileKind kind = FileKind::Missing;
  int error = 0;  // the system's error number when the open failed
};

// flags: O_RDONLY, or O_WRONLY with O_CREAT and the like. The open itself
// never blocks; a regular file is handed back in blocking mode.
OpenedFile OpenRegularFile(const std::string& path, int flags);

// What went wrong with a file that was not opened, for a message:
// "is not a regular file", or the system's text for error.
std::string DescribeFailedOpen(const OpenedFile& file);

}  // namespace dealwise::platform
