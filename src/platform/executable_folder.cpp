/*
 * Reads Linux's /proc/self/exe link and drops the file name: /opt/a/game gives /opt/a.
 */
#include "platform/executable_folder.h"

#include <filesystem>
#include <system_error>

namespace dealwise::platform {

std::string ExecutableFolder() {
  std::error_code error;
  // With an error_code, a failed read yields "" instead of throwing.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !program.is_absolute()) return "";
  return program.parent_path().string();
}

}  // namespace dealwise::platform
