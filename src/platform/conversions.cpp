// Number and character conversions of the run time.
#include <cstdint>
#include <limits>
#include <string>

#include "platform/runtime.h"

namespace dealwise {

void Val(const std::string& text, int32_t& value, int16_t& code) {
  value = 0;
  size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // The magnitude is gathered in 64 bits so that -2147483648 fits on the way.
  const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                 : std::numeric_limits<int32_t>::max();
  int64_t magnitude = 0;
  const size_t first_digit = pos;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') break;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) break;  // this digit is the one too many
  }
  if (pos == text.size() && pos > first_digit) {
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    code = 0;
    return;
  }
  // The first bad character; a text that ends before any digit is bad at its end.
  code = static_cast<int16_t>(pos < text.size() ? pos + 1 : text.size() + 1);
}

uint8_t UpCase(uint8_t ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<uint8_t>(ch - 'a' + 'A') : ch;
}

}  // namespace dealwise
