// Small text utilities: numbers as text, and the upper-case display filter.
#pragma once

#include <cstdint>
#include <string>

namespace dealwise {

std::string IntToText(int32_t value);
std::string UpperTrim(const std::string& text);  // first 80 characters, a..z upper-cased

}  // namespace dealwise
