// Where the running program lives, so that it can find files installed
// beside it wherever its installation was moved to.
#pragma once

#include <string>

namespace dealwise::platform {

// The folder of the running program's file (links resolved), or empty when
// the system does not say.
std::string ExecutableFolder();

}  // namespace dealwise::platform
