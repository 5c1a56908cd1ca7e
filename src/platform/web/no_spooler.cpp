// A page has no print spooler to start: the page names a printer file, and
// what the game prints there is offered as a download (web_backend.cpp).
#include "platform/spooler.h"

namespace dealwise::platform {

std::optional<std::string> FindProgramOnPath(const std::string&, const std::string&) {
  return std::nullopt;
}

Spooler::Spooler(std::string program) : program_(std::move(program)) {}
Spooler::~Spooler() = default;
bool Spooler::Submit(const std::string&, std::chrono::steady_clock::time_point) { return true; }
void Spooler::Reap() {}

}  // namespace dealwise::platform
