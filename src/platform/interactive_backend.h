// The backend a person plays with: the window on the desktop, the page in a
// browser. Each build links one of them (src/platform/window/ or web/), and
// its file defines this.
#pragma once

#include <memory>

#include "platform/backend.h"
#include "platform/options.h"

namespace dealwise::platform {

std::unique_ptr<Backend> MakeInteractiveBackend(const Options& options);

}  // namespace dealwise::platform
