// Small text and file utilities.
#pragma once

#include <cstdint>
#include <string>

#include "platform/regular_file.h"

namespace dealwise {

std::string IntToText(int32_t value);
std::string UpperTrim(const std::string& text);  // first 80 characters, a..z upper-cased
bool FileExists(const std::string& name);        // can the file be opened for reading?
// The test FileExists makes, keeping the file open for reading when it passes.
platform::OpenedFile OpenExistingFile(const std::string& name);
void WaitKey();  // one whole keystroke, discarded

}  // namespace dealwise
