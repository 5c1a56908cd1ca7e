// The page keeps no files of its own: a run's snapshot is the canvas, which
// the browser can save. The end-of-run snapshot setting is refused plainly.
#include "platform/graph/screen_png.h"

namespace dealwise::platform {

bool WriteIndexedPng(const std::string&, int, int, const std::vector<uint8_t>&,
                     std::string* error) {
  if (error) *error = "the web build writes no PNG files";
  return false;
}

bool WriteIndexedPng(std::FILE*, const std::string& name, int, int, const std::vector<uint8_t>&,
                     std::string* error) {
  return WriteIndexedPng(name, 0, 0, {}, error);
}

bool WriteScreenPng(const std::string& path, std::string* error) {
  return WriteIndexedPng(path, 0, 0, {}, error);
}

bool WriteScreenPng(std::FILE* file, const std::string& name, std::string* error) {
  return WriteIndexedPng(file, name, 0, 0, {}, error);
}

}  // namespace dealwise::platform
