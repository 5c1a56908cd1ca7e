/*
 * Writes the records back to back into a ".part" file and renames it over path only once each
 * write and the close have succeeded.
 */
#include "deck_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dealwise::deck {

namespace {

std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

constexpr const char* kCannotWrite = "cannot write";

}  // namespace

bool WriteDeckFile(const std::string& path, const std::vector<CardRecord>& records,
                   std::string* error) {
  const std::string temporary = path + ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    *error = Reason(kCannotWrite, path);
    return false;
  }
  bool ok = true;
  for (const CardRecord& record : records) {
    if (std::fwrite(record.data(), 1, record.size(), file) != record.size()) {
      ok = false;
      break;
    }
  }
  // The message is made before fclose, which may change errno.
  if (!ok) *error = Reason(kCannotWrite, path);
  // Buffered bytes may reach the disk only now, so a full disk can first show here. The file is
  // closed even after a failed write, whose message is then kept.
  if (std::fclose(file) != 0 && ok) {
    *error = Reason(kCannotWrite, path);
    ok = false;
  }
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
    *error = Reason("cannot put the finished file in place at", path);
    ok = false;
  }
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

}  // namespace dealwise::deck
