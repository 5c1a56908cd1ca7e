#include "platform/window/tone_changes.h"

#include <algorithm>

namespace dealwise::platform {

void ToneChangeQueue::Push(ToneChange change) {
  ++pushed_seq_;
  if (pushed_seq_ == 0) ++pushed_seq_;  // 0 marks "nothing set aside"
  const uint32_t head = head_.load(std::memory_order_relaxed);
  const uint32_t tail = tail_.load(std::memory_order_acquire);
  if (head - tail >= kCapacity) {
    set_aside_.store(uint64_t{pushed_seq_} << 32 | change.freq_hz, std::memory_order_release);
    return;
  }
  slots_[head % kCapacity] = {change, pushed_seq_};
  head_.store(head + 1, std::memory_order_release);
}

int SampleOffset(int64_t change_ns, int64_t callback_ns, int samples, int sample_rate_hz) {
  constexpr int64_t kNsPerSecond = 1'000'000'000;
  const int64_t ago_ns = callback_ns - change_ns;
  if (ago_ns <= 0) return samples;
  // Anything a second old is long before any buffer; the cap keeps the
  // arithmetic below in range.
  const int64_t capped = std::min(ago_ns, kNsPerSecond);
  const int64_t samples_back = (capped * sample_rate_hz + kNsPerSecond - 1) / kNsPerSecond;
  return static_cast<int>(std::max<int64_t>(0, samples - samples_back));
}

}  // namespace dealwise::platform
