// The page plays in its canvas only: the headless backend, with its input
// script and its pictures on disk, is the desktop's.
#include <stdexcept>

#include "platform/headless_backend.h"

namespace dealwise::platform {

std::unique_ptr<Backend> MakeHeadlessBackend(const Options&) {
  throw std::invalid_argument("DEALWISE_VIDEO: the page has no headless backend");
}

}  // namespace dealwise::platform
