// Whether a file can be read, asked before the game opens it.
#pragma once

#include <string>

#include "platform/regular_file.h"

namespace dealwise {

// True when name (its first twelve characters, an eight-dot-three name) is a
// regular file that can be opened for reading.
bool FileExists(const std::string& name);

// The test FileExists makes, keeping the file open for reading when it
// passes, so that the caller reads the very file that was tested.
platform::OpenedFile OpenExistingFile(const std::string& name);

}  // namespace dealwise
