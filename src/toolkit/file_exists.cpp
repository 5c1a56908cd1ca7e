// Can a file of this name be read?
#include "toolkit/file_exists.h"

#include <filesystem>
#include <fstream>

namespace dealwise {

namespace {

constexpr std::size_t kMaxName = 12;  // the longest eight-dot-three name

}  // namespace

// Asks only for read access: a read-only card file is still there to load.
// Only regular files count, so a directory is absent and a pipe is never
// opened (opening one could wait for a writer forever).
bool FileExists(const std::string& name) {
  const std::string cut = name.substr(0, kMaxName);
  if (cut.empty() || cut.find('\0') != std::string::npos) return false;
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::path(cut), error)) return false;
  std::ifstream file(cut, std::ios::binary);
  return file.is_open();
}

}  // namespace dealwise
