// The sound library's own complaints. Without a sound device, ALSA writes a
// handful of "ALSA lib ..." lines on standard error each time the window
// library looks for one; the game is then silent, as it is meant to be, and
// the player's console should show only the game's own messages.
#pragma once

namespace dealwise::platform {

// Routes ALSA's error messages to nowhere, through ALSA's own hook for them
// (the library stays linked and is the one the window library uses).
// Called before the audio device is looked for; calling it again is harmless.
void QuietAudioLibraryMessages();

}  // namespace dealwise::platform
