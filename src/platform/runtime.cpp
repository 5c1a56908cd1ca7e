// Run-time services: the command line, the time of day, random numbers and
// ending the program.
#include "platform/runtime.h"

#include <cstdint>
#include <random>

#include "platform/session_parts.h"

namespace dealwise {

int32_t ParamCount() {
  const size_t count = platform::ActiveParts().options.params.size();
  return count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count);
}

std::string ParamStr(int32_t i) {
  const auto& params = platform::ActiveParts().options.params;
  if (i < 1 || static_cast<size_t>(i) > params.size()) return "";
  return params[static_cast<size_t>(i) - 1];
}

void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& sec100) {
  const uint32_t cs = platform::ActiveParts().backend->TimeOfDayCs();
  hour = static_cast<uint16_t>(cs / 360000);
  minute = static_cast<uint16_t>(cs / 6000 % 60);
  second = static_cast<uint16_t>(cs / 100 % 60);
  sec100 = static_cast<uint16_t>(cs % 100);
}

void Randomize() {
  platform::SessionParts& parts = platform::ActiveParts();
  parts.random.seed(parts.backend->TimeOfDayCs());
}

// A uniform draw below range, by multiplying and keeping the high half
// (Lemire's method, as GCC's standard library draws it). Written out rather
// than left to std::uniform_int_distribution, whose results differ between
// standard libraries: the same clock deals the same cards in every build.
uint16_t Random(uint16_t range) {
  if (range == 0) return 0;
  std::mt19937& generator = platform::ActiveParts().random;
  const uint32_t span = range;
  uint64_t product = uint64_t{generator()} * span;
  auto low = static_cast<uint32_t>(product);
  if (low < span) {
    const uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = uint64_t{generator()} * span;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<uint16_t>(product >> 32);
}

void Halt(int code) { throw ProgramExit{code}; }

}  // namespace dealwise
