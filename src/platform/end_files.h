// The files a run leaves behind when asked: the screen as a picture, the game
// state as Name=value lines, and the trace.
#pragma once

#include "platform/options.h"

namespace dealwise::platform {

// Writes each file that options names. A file that cannot be written is
// reported on standard error; the others are still written.
void WriteEndFilesFor(const Options& options);

}  // namespace dealwise::platform
