// Decimal text of a number and the upper-case display filter.
#include "toolkit/text_utils.h"

#include "platform/runtime.h"

namespace dealwise {

std::string IntToText(int32_t value) { return std::to_string(value); }

std::string UpperTrim(const std::string& text) {
  constexpr std::size_t kMaxLength = 80;
  std::string result = text.substr(0, kMaxLength);
  for (char& ch : result) ch = static_cast<char>(UpCase(static_cast<uint8_t>(ch)));
  return result;
}

}  // namespace dealwise
