// The keyboard buffer the interactive backends fill from their key events:
// the old one held 15 keystrokes and dropped any typed while it was full.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "platform/backend.h"

namespace dealwise::platform {

class KeyBuffer {
 public:
  static constexpr size_t kCapacity = 15;

  // A keystroke typed while the buffer is full is lost.
  void Put(KeyStroke key) {
    if (keys_.size() < kCapacity) keys_.push_back(key);
  }
  bool Empty() const { return keys_.empty(); }
  // The oldest keystroke, or nothing when none is waiting.
  std::optional<KeyStroke> Take() {
    if (keys_.empty()) return std::nullopt;
    const KeyStroke key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void Clear() { keys_.clear(); }

 private:
  std::deque<KeyStroke> keys_;
};

}  // namespace dealwise::platform
