// Start-up of the game state: the command-line letters and the defaults.
#pragma once

namespace dealwise {

// Reads the command line into ParamLetters and gives the game state its start
// values: S sound on, T Tens or Better, G the gray table.
void InitGame();

}  // namespace dealwise
