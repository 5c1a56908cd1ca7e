// Where the printer's lines go: a file the player named, the system's print
// spooler, or nowhere. Whatever goes wrong stays silent.
#pragma once

#include <chrono>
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
  //
  // The lines written between two waits for input are one print, and a print
  // holds the game for kPrintBudget at most in all, whatever the printer
  // does: a printer that has not taken a line by then has failed for that
  // print, and its other lines are dropped.
  PrinterChannel(std::optional<std::string> file_path, std::optional<std::string> spooler_program);
  ~PrinterChannel();  // hands over what is still collected
  PrinterChannel(const PrinterChannel&) = delete;
  PrinterChannel& operator=(const PrinterChannel&) = delete;

  void WriteLine(const std::string& line);
  // The program is about to wait for input: the print is over, and what was
  // collected for the spooler is one job.
  void HandOver();

  static constexpr std::chrono::milliseconds kPrintBudget{200};

  // How many prints so far were cut short because the printer had not taken
  // their lines when the budget ran out.
  int budgets_run_out() const { return budgets_run_out_; }

 private:
  std::chrono::steady_clock::time_point PrintDeadline();
  // A write that gave up: counted when it was the budget that ran out.
  void NoteGivenUp(std::chrono::steady_clock::time_point deadline);

  std::optional<std::string> file_path_;
  UniqueFd file_;
  bool file_failed_ = false;
  std::optional<Spooler> spooler_;
  std::string collected_;
  std::optional<std::chrono::steady_clock::time_point> print_deadline_;
  bool print_failed_ = false;
  int budgets_run_out_ = 0;
};

}  // namespace dealwise::platform
