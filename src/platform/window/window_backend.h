// The backend of the real window, the desktop's keyboard, mouse and audio.
#pragma once

#include <memory>

#include "platform/backend.h"
#include "platform/options.h"

namespace dealwise::platform {

std::unique_ptr<Backend> MakeWindowBackend(const Options& options);

}  // namespace dealwise::platform
