// The printer file the player named (DEALWISE_PRINTER), which the printer
// channel appends to.
#pragma once

#include <string>

#include "platform/unique_fd.h"

namespace dealwise::platform {

// Opens path for appending, made if need be. The open never waits, so that a
// named pipe nobody reads cannot hold the game. Invalid when it failed.
UniqueFd OpenPrinterFile(const std::string& path);

}  // namespace dealwise::platform
