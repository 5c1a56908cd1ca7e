#include "platform/window/alsa_messages.h"

#include <alsa/asoundlib.h>

namespace dealwise::platform {

namespace {

// ALSA's handler type is a C variadic function; nothing of it is used.
void DropMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                 const char* /*format*/, ...) {}

}  // namespace

void QuietAudioLibraryMessages() { snd_lib_error_set_handler(&DropMessage); }

}  // namespace dealwise::platform
