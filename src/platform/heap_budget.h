// The heap the game allocates from: a fixed budget of bytes, as the old
// machine had, handing out real memory and counting every block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace dealwise::platform {

class HeapBudget {
 public:
  explicit HeapBudget(uint32_t budget_bytes);
  ~HeapBudget();  // returns whatever is still taken to the machine
  HeapBudget(const HeapBudget&) = delete;
  HeapBudget& operator=(const HeapBudget&) = delete;

  // A zero-filled block, or nullptr when the budget (or the machine) cannot
  // give it. Blocks are not fragmented: the largest free block is all that
  // is free.
  void* Take(uint32_t size);
  // False, changing nothing, when block was not taken here with this size.
  bool Give(void* block, uint32_t size);

  uint32_t free_bytes() const { return budget_ - used_; }
  size_t blocks_in_use() const { return blocks_.size(); }
  uint32_t bytes_in_use() const { return used_; }

 private:
  uint32_t budget_;
  uint32_t used_ = 0;
  std::unordered_map<void*, uint32_t> blocks_;
};

// The active session's heap; outside a session, what the last session still
// had in use when it ended (so that a test can check a run freed everything).
size_t HeapBlocksInUse();
uint32_t HeapBytesInUse();

}  // namespace dealwise::platform
