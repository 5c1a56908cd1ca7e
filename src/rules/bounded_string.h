// A string with a fixed capacity: storing a longer text keeps only its first
// Capacity characters, as the game's fixed-size strings did.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dealwise {

template <std::size_t Capacity>
class BoundedString {
 public:
  BoundedString() = default;
  BoundedString(std::string_view text)
      : text_(text.substr(0, Capacity)) {}  // NOLINT: implicit like the original
  BoundedString& operator=(std::string_view text) {
    text_ = std::string(text.substr(0, Capacity));
    return *this;
  }

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  bool Contains(char c) const { return text_.find(c) != std::string::npos; }
  char operator[](std::size_t i) const { return text_[i]; }

  friend bool operator==(const BoundedString& a, std::string_view b) { return a.text_ == b; }

 private:
  std::string text_;
};

}  // namespace dealwise
