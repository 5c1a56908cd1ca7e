// The clock every backend reports: hundredths of a second since midnight.
#pragma once

#include <cstdint>

namespace dealwise::platform {

inline constexpr uint32_t kCentisecondsPerDay = 24u * 60u * 60u * 100u;

// The time of day at a local wall-clock time, in milliseconds since the
// epoch as the local clock counts them (the time zone's offset added).
constexpr uint32_t CentisecondsOfDay(int64_t local_ms) {
  constexpr int64_t kMsPerDay = int64_t{kCentisecondsPerDay} * 10;
  const int64_t of_day = (local_ms % kMsPerDay + kMsPerDay) % kMsPerDay;
  return static_cast<uint32_t>(of_day / 10);
}

// A clock that started at start_cs and has run elapsed_ms since: the
// headless clock, and the test page's.
constexpr uint32_t CentisecondsOfDayAfter(uint32_t start_cs, uint64_t elapsed_ms) {
  return static_cast<uint32_t>((start_cs + elapsed_ms / 10) % kCentisecondsPerDay);
}

}  // namespace dealwise::platform
