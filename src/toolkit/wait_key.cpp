// Waits for one keystroke and throws it away.
#include "platform/console.h"
#include "toolkit/text_utils.h"

namespace dealwise {

// The BIOS read takes an extended key whole, so no scan code is left behind
// for the next screen's ReadKey.
void WaitKey() { BiosReadKey(); }

}  // namespace dealwise
