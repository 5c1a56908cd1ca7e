// Pitch changes on their way from the game to the audio callback, stamped
// with the steady clock so that each lands in the sample it belongs to: a
// 5 ms step of a tone sweep then sounds 5 ms, not one whole buffer.
// Lock-free for one writer (the game) and one reader (the callback).
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace dealwise::platform {

struct ToneChange {
  int64_t time_ns = 0;   // steady clock when the game asked for it; 0: at once
  uint32_t freq_hz = 0;  // 0 is silence
};

class ToneChangeQueue {
 public:
  static constexpr uint32_t kCapacity = 256;

  // Game side. When the queue is full (the callback has stopped running)
  // the change is kept aside as the newest pitch, which the reader applies
  // at once unless something newer has come through since.
  void Push(ToneChange change);
  // Game side: the number of the newest change pushed (0 before any).
  uint32_t LastPushed() const { return pushed_seq_; }
  // Callback side: the number of the newest change handed over.
  uint32_t LastApplied() const { return applied_seq_; }

  // Callback side: hands every waiting change to apply, oldest first, and
  // never one older than a change already handed over.
  template <typename Apply>
  void Drain(Apply&& apply) {
    const uint32_t head = head_.load(std::memory_order_acquire);
    uint32_t tail = tail_.load(std::memory_order_relaxed);
    for (; tail != head; ++tail) {
      const Slot& slot = slots_[tail % kCapacity];
      if (Newer(slot.seq)) apply(slot.change);
    }
    tail_.store(tail, std::memory_order_release);
    const uint64_t aside = set_aside_.load(std::memory_order_acquire);
    if (const auto seq = static_cast<uint32_t>(aside >> 32); seq != 0 && Newer(seq)) {
      apply(ToneChange{0, static_cast<uint32_t>(aside & 0xFFFFFFFFu)});
    }
  }

 private:
  struct Slot {
    ToneChange change;
    uint32_t seq = 0;
  };

  // Sequence numbers wrap; the difference says which is newer.
  bool Newer(uint32_t seq) {
    if (static_cast<int32_t>(seq - applied_seq_) <= 0) return false;
    applied_seq_ = seq;
    return true;
  }

  std::array<Slot, kCapacity> slots_{};
  std::atomic<uint32_t> head_{0};  // written by the game
  std::atomic<uint32_t> tail_{0};  // written by the callback
  // The newest change that found the queue full: its sequence number above
  // its pitch, in one word so that the two never come apart.
  std::atomic<uint64_t> set_aside_{0};
  uint32_t pushed_seq_ = 0;   // the game's count of changes
  uint32_t applied_seq_ = 0;  // the callback's newest handed over
};

// Where a change falls in a buffer of `samples` samples whose callback
// started at callback_ns: the buffer stands for the stretch of time just
// before the callback, so a change lands as far into it as it came after
// that stretch began (0 when older, `samples` when newer than the callback).
int SampleOffset(int64_t change_ns, int64_t callback_ns, int samples, int sample_rate_hz);

// Where the changes go on the stream's own clock, its count of samples, so
// that a cue keeps its shape however late the callback runs: the first change
// after silence lands kLead after where the callback's clock puts it
// (SampleOffset), and every later one as many samples after it as its time
// is after that one's. The lead gives a game woken late on a busy machine
// time to hand over its next change before the stream gets there; a game
// held up longer makes one step long and moves the rest of the cue on. A
// change that falls in a later buffer waits for that buffer.
// Callback side only.
class TonePlacement {
 public:
  static constexpr int64_t kLeadNs = 50'000'000;

  explicit TonePlacement(int sample_rate_hz) : rate_(sample_rate_hz) {}

  // A change handed over for the coming buffer of `samples`, whose callback
  // runs at callback_ns.
  void Add(const ToneChange& change, int64_t callback_ns, int samples);
  // Calls apply(offset, freq_hz) for each change that falls in the coming
  // buffer, in order, then moves on to the next buffer.
  template <typename Apply>
  void Fill(int samples, Apply&& apply) {
    size_t taken = 0;
    for (; taken < count_ && waiting_[taken].at < stream_at_ + samples; ++taken) {
      apply(static_cast<int>(waiting_[taken].at - stream_at_), waiting_[taken].freq_hz);
    }
    for (size_t i = taken; i < count_; ++i) waiting_[i - taken] = waiting_[i];
    count_ -= taken;
    stream_at_ += samples;
  }
  bool Waiting() const { return count_ > 0; }

 private:
  struct Placed {
    int64_t at = 0;  // on the stream, in samples
    uint32_t freq_hz = 0;
  };
  struct Anchor {
    int64_t time_ns = 0;
    int64_t at = 0;
  };

  int rate_;
  int64_t stream_at_ = 0;  // where the coming buffer starts
  std::optional<Anchor> anchor_;
  uint32_t last_freq_hz_ = 0;  // of the newest change added
  // As many as the queue holds: the game cannot get further ahead than that.
  std::array<Placed, ToneChangeQueue::kCapacity> waiting_{};
  size_t count_ = 0;
};

}  // namespace dealwise::platform
