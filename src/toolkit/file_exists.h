// Whether a file can be read, asked before the game opens it.
#pragma once

#include <string>

namespace dealwise {

// True when name (its first twelve characters, an eight-dot-three name) is a
// regular file that can be opened for reading.
bool FileExists(const std::string& name);

}  // namespace dealwise
