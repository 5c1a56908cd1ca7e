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

void TonePlacement::Add(const ToneChange& change, int64_t callback_ns, int samples) {
  constexpr int64_t kNsPerSecond = 1'000'000'000;
  int64_t at = stream_at_;
  const int64_t after_ns = anchor_ ? change.time_ns - anchor_->time_ns : -1;
  if (change.time_ns == 0) {
    anchor_.reset();  // a change without a time (the queue was full): at once
  } else if ((last_freq_hz_ == 0 && count_ == 0) || after_ns < 0 || after_ns > kNsPerSecond) {
    // After silence (or a second on, when the clocks may have drifted apart)
    // the callback's clock says where.
    at = stream_at_ + SampleOffset(change.time_ns, callback_ns, samples, rate_) +
         kLeadNs * rate_ / kNsPerSecond;
    anchor_ = Anchor{change.time_ns, at};
  } else {
    at = anchor_->at + (after_ns * rate_ + kNsPerSecond / 2) / kNsPerSecond;  // nearest sample
    // The stream is past it: the game was held up longer than the lead. The
    // rest of the cue moves on by as much, so that only this step is long.
    if (at < stream_at_) {
      const int64_t shift = stream_at_ + kLeadNs * rate_ / kNsPerSecond - at;
      anchor_->at += shift;
      at += shift;
    }
  }
  // Never before the coming buffer, nor before a change already waiting.
  at = std::max(at, stream_at_);
  if (count_ > 0) at = std::max(at, waiting_[count_ - 1].at);
  last_freq_hz_ = change.freq_hz;
  if (count_ == waiting_.size()) {
    // Cannot happen while the queue is no larger; were it so, the newest pitch wins.
    waiting_[count_ - 1].freq_hz = change.freq_hz;
    return;
  }
  waiting_[count_++] = {at, change.freq_hz};
}

}  // namespace dealwise::platform
