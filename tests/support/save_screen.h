// Writes the screen to a PNG for looking at by eye, saying where it went.
#pragma once

#include <cstdio>
#include <string>

#include "platform/graph/screen_png.h"

namespace dealwise::test {

inline bool SaveScreen(const std::string& path) {
  std::string error;
  if (!platform::WriteScreenPng(path, &error)) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  std::printf("wrote %s\n", path.c_str());
  return true;
}

}  // namespace dealwise::test
