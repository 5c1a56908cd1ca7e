// A private X server (Xvfb) for one test or benchmark run, on a display
// number the server picks itself so that runs side by side never meet, and
// xdotool to find the game's window and type into it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace dealwise::test {

class VirtualDisplay {
 public:
  // Starts the server; throws std::runtime_error when it does not come up.
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& name() const { return name_; }  // ":N"
  std::string DisplayVariable() const { return "DISPLAY=" + name_; }
  // Processor time the server has used so far.
  std::optional<double> ServerCpuSeconds() const { return server_->CpuSeconds(); }

  // Runs xdotool against this display; its output, or nullopt on failure.
  std::optional<std::string> XdoTool(const std::vector<std::string>& args,
                                     std::chrono::milliseconds timeout) const;

  // The id of the first visible window with exactly this title, waiting for
  // it to appear; nullopt when none does within timeout.
  std::optional<std::string> WaitForWindow(const std::string& title,
                                           std::chrono::milliseconds timeout) const;

  // Gives the window the keyboard focus and types the keys (xdotool key
  // names, e.g. "space", "b", "Escape") as real key presses.
  bool TypeKeys(const std::string& window, const std::vector<std::string>& keys) const;

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
};

}  // namespace dealwise::test
