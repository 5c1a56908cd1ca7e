// The deck's bytes as a build without files (the web page's) links them into
// the program: the build writes them from the deck a desktop build drew.
#pragma once

#include <cstdint>
#include <span>

namespace dealwise {

std::span<const uint8_t> LinkedDeck();

}  // namespace dealwise
