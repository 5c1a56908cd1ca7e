// Where the printer's lines go: a file the player named, the system's print
// spooler, or nowhere. Whatever goes wrong stays silent.
#pragma once

#include <optional>
#include <string>

#include "platform/spooler.h"
#include "platform/unique_fd.h"

namespace dealwise::platform {

class PrinterChannel {
 public:
  // With file_path, lines are appended to that file (opened at the first
  // line). Otherwise, with a spooler program, the lines written between two
  // waits for input go to it as one job. Otherwise they are dropped.
  PrinterChannel(std::optional<std::string> file_path, std::optional<std::string> spooler_program);
  ~PrinterChannel();  // hands over what is still collected
  PrinterChannel(const PrinterChannel&) = delete;
  PrinterChannel& operator=(const PrinterChannel&) = delete;

  void WriteLine(const std::string& line);
  // The program is about to wait for input: what was collected is one job.
  void HandOver();

 private:
  std::optional<std::string> file_path_;
  UniqueFd file_;
  bool file_failed_ = false;
  std::optional<Spooler> spooler_;
  std::string collected_;
};

// lp when it is on the PATH.
std::optional<std::string> SystemSpooler();

}  // namespace dealwise::platform
