/*
 * Opens write-only and non-blocking, so a pipe without a reader fails at once with ENXIO.
 */
#include "platform/printer_file.h"

#include <fcntl.h>

namespace dealwise::platform {

UniqueFd OpenPrinterFile(const std::string& path) {
  return UniqueFd(::open(path.c_str(),
                         O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
}

}  // namespace dealwise::platform
