// Standard input, output and error as the program starts: a descriptor the
// program was started without would be taken by the next file it opens (the
// display's connection, the printer file), and whatever was meant for the
// console would go there.
#pragma once

namespace dealwise::platform {

// Opens /dev/null on each of descriptors 0 to 2 that is closed. Called before
// anything else opens a file.
void OpenMissingStandardDescriptors();

}  // namespace dealwise::platform
