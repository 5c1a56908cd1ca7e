// Writing to a device that may fail: a full disk, a closed pipe, a reader that
// has stopped reading. The game must never stop or die for it.
#pragma once

#include <string_view>

namespace dealwise::platform {

// Writes data to fd. Gives up on an error, or when the descriptor (opened
// non-blocking) accepts nothing for timeout_ms. A reader that went away never
// raises SIGPIPE. True when everything was written.
bool WriteQuietly(int fd, std::string_view data, int timeout_ms);

}  // namespace dealwise::platform
