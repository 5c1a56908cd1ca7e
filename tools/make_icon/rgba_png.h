// Writes RGBA pictures as PNG files: icons need a transparent background,
// which the game's own screenshot writer (palette colours only) has no use for.
#pragma once

#include <string>

#include "icon_fit.h"

namespace dealwise::icon {

// False, with a message in *error, when the file cannot be written.
bool WriteRgbaPng(const std::string& path, const RgbaImage& image, std::string* error);

}  // namespace dealwise::icon
