// The sum the money values are kept with: the balance stops at the ends of
// its 32 bits instead of wrapping over to the other sign after a very long
// run, whether a bet is charged or a win is paid.
#pragma once

#include <cstdint>
#include <limits>

namespace dealwise {

constexpr int32_t SaturatingSum(int32_t a, int32_t b) {
  const int64_t sum = int64_t{a} + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace dealwise
