// An array indexed from 1 to N, as the game's tables are; an index outside
// 1..N throws std::out_of_range instead of touching other memory.
#pragma once

#include <array>
#include <cstddef>

namespace dealwise {

template <typename T, std::size_t N>
struct OneBasedArray {
  std::array<T, N> items{};

  T& operator[](std::size_t i) { return items.at(i - 1); }
  const T& operator[](std::size_t i) const { return items.at(i - 1); }
  static constexpr std::size_t size() { return N; }
  // For std::span on standard libraries that take containers by data() and
  // size() rather than as ranges (the browser build's).
  T* data() { return items.data(); }
  const T* data() const { return items.data(); }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
};

}  // namespace dealwise
