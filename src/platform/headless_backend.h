// The backend without a window: a virtual clock and input from a script.
#pragma once

#include <memory>

#include "platform/backend.h"
#include "platform/options.h"

namespace dealwise::platform {

std::unique_ptr<Backend> MakeHeadlessBackend(const Options& options);

}  // namespace dealwise::platform
