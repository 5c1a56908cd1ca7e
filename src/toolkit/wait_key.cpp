// Waits for one keystroke and throws it away.
#include "toolkit/wait_key.h"

#include "platform/console.h"

namespace dealwise {

// The BIOS read takes an extended key whole, so no scan code is left behind
// for the next screen's ReadKey.
void WaitKey() { BiosReadKey(); }

}  // namespace dealwise
