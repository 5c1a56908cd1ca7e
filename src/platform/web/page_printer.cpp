// The printer on a page, which has no files and no print spooler to start:
// the page stands in for the spooler, and each print (the lines written
// between two waits for input) is offered to the player as a download.
#include "platform/printer_file.h"
#include "platform/spooler.h"
#include "platform/web/browser_bridge.h"

namespace dealwise::platform {

std::optional<std::string> SystemSpooler() { return "the page's downloads"; }

Spooler::Spooler(std::string program) : program_(std::move(program)) {}
Spooler::~Spooler() = default;

bool Spooler::Submit(const std::string& data, std::chrono::steady_clock::time_point) {
  dw_offer_download(reinterpret_cast<const uint8_t*>(data.data()),
                    static_cast<int32_t>(data.size()));
  return true;
}

void Spooler::Reap() {}

// A printer file named all the same cannot be opened, and its lines are
// dropped as for any printer that fails.
UniqueFd OpenPrinterFile(const std::string&) { return {}; }

}  // namespace dealwise::platform
