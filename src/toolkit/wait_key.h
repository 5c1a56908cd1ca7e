// Waiting for a keystroke that is only there to be pressed.
#pragma once

namespace dealwise {

void WaitKey();  // one whole keystroke, discarded

}  // namespace dealwise
