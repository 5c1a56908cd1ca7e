// The end files of a page, which has no files: the state and the trace go to
// the page under the names their settings give, and the page keeps them.
// Only each target's setting and name are used here.
#include <stdexcept>

#include "platform/end_file_texts.h"
#include "platform/end_files.h"
#include "platform/web/browser_bridge.h"

namespace dealwise::platform {

namespace {

void HandToPage(const std::string& name, const std::string& text) {
  dw_end_file(name.c_str(), reinterpret_cast<const uint8_t*>(text.data()),
              static_cast<int32_t>(text.size()));
}

}  // namespace

EndFiles::EndFiles(const Options& options, const std::vector<std::string>&) {
  // The canvas is the page's picture, which the browser can save.
  if (!options.snapshot_path.empty()) {
    throw std::invalid_argument("DEALWISE_SNAPSHOT: the page writes no picture files");
  }
  if (!options.state_path.empty()) state_ = Target{"DEALWISE_STATE", options.state_path, {}, {}};
  if (!options.trace_path.empty()) trace_ = Target{"DEALWISE_TRACE", options.trace_path, {}, {}};
}

bool EndFiles::Write() {
  if (state_) HandToPage(state_->path, StateText());
  if (trace_) HandToPage(trace_->path, TraceText());
  return true;
}

}  // namespace dealwise::platform
