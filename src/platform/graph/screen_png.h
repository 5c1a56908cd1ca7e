// Writes palette-index pictures as RGB PNG files in the EGA palette.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace dealwise::platform {

// pixels: width * height palette indices, row-major. False (with a message in
// *error) when the file cannot be written.
bool WriteIndexedPng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& pixels, std::string* error);
// The same into a file already open for writing; name is for the message.
bool WriteIndexedPng(std::FILE* file, const std::string& name, int width, int height,
                     const std::vector<uint8_t>& pixels, std::string* error);
// The kernel's whole 640 x 350 surface.
bool WriteScreenPng(const std::string& path, std::string* error);
bool WriteScreenPng(std::FILE* file, const std::string& name, std::string* error);

}  // namespace dealwise::platform
