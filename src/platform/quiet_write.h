// Writing to a device that may fail: a full disk, a closed pipe, a reader that
// has stopped reading. The game must never stop or die for it.
#pragma once

#include <chrono>
#include <string_view>

namespace dealwise::platform {

// Writes data to fd. Gives up on an error, or when the descriptor (blocking
// or not) has not taken everything by the deadline. A reader that went away
// never raises SIGPIPE. True when everything was written.
bool WriteQuietly(int fd, std::string_view data, std::chrono::steady_clock::time_point deadline);

// How long the console (standard output and error) may hold the game up
// when its reader has stopped reading.
inline constexpr std::chrono::milliseconds kConsoleTimeout{1000};

// Text on standard output or error, given up after kConsoleTimeout.
inline bool WriteToConsole(int fd, std::string_view text) {
  return WriteQuietly(fd, text, std::chrono::steady_clock::now() + kConsoleTimeout);
}

}  // namespace dealwise::platform
