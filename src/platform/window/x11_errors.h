// At shutdown the video library may still send its wake-up message to the
// window it has just destroyed. The X server answers with an error (BadWindow
// on SendEvent) whose default handling ends the program with status 1, in the
// middle of an orderly exit. Only that one error is let pass; every other X
// error goes on to the handler that was there before.
#pragma once

namespace dealwise::platform {

// Installs the filter; call before the video library starts. Safe to call again.
void TolerateLateWakeUps();

}  // namespace dealwise::platform
