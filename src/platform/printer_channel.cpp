/*
 * Appends each line to the named file at once, or collects lines until HandOver submits them to
 * the spooler as one job. The first PrintDeadline call of a print fixes its deadline, and later
 * writes share it until HandOver clears it.
 */
#include "platform/printer_channel.h"

#include "platform/printer_file.h"
#include "platform/quiet_write.h"

namespace dealwise::platform {

PrinterChannel::PrinterChannel(std::optional<std::string> file_path,
                               std::optional<std::string> spooler_program)
    : file_path_(std::move(file_path)) {
  if (!file_path_ && spooler_program) spooler_.emplace(std::move(*spooler_program));
}

PrinterChannel::~PrinterChannel() { HandOver(); }

std::chrono::steady_clock::time_point PrinterChannel::PrintDeadline() {
  if (!print_deadline_) print_deadline_ = std::chrono::steady_clock::now() + kPrintBudget;
  return *print_deadline_;
}

// An error with 50 ms still left is not counted.
void PrinterChannel::NoteGivenUp(std::chrono::steady_clock::time_point deadline) {
  // The writes wait in whole milliseconds, so they give up with less than
  // one left.
  if (deadline - std::chrono::steady_clock::now() < std::chrono::milliseconds(1)) {
    ++budgets_run_out_;
  }
}

void PrinterChannel::WriteLine(const std::string& line) {
  const std::string text = line + "\r\n";
  if (file_path_) {
    if (print_failed_) return;
    const auto deadline = PrintDeadline();
    // A failed open is final, as file_failed_ is never cleared; print_failed_ lasts only until
    // HandOver.
    if (!file_.valid() && !file_failed_) {
      file_ = OpenPrinterFile(*file_path_);
      file_failed_ = !file_.valid();
    }
    if (file_.valid() && !WriteQuietly(file_.get(), text, deadline)) {
      print_failed_ = true;
      NoteGivenUp(deadline);
    }
  } else if (spooler_) {
    collected_ += text;
  }
}

void PrinterChannel::HandOver() {
  if (spooler_) {
    if (!collected_.empty()) {
      // Collecting never asks for the deadline, so a spooled print's budget starts here.
      const auto deadline = PrintDeadline();
      if (!spooler_->Submit(collected_, deadline)) NoteGivenUp(deadline);
      collected_.clear();
    }
    // Collects finished jobs without waiting for the others.
    if (spooler_->running() > 0) spooler_->Reap();
  }
  print_deadline_.reset();
  print_failed_ = false;
}

}  // namespace dealwise::platform
