// The program's main sequence: start-up, the round loop, shutdown.
#pragma once

namespace dealwise {

void MainSequence();

}  // namespace dealwise
