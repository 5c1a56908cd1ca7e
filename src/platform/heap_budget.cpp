#include "platform/heap_budget.h"

#include <cstdlib>

namespace dealwise::platform {

HeapBudget::HeapBudget(uint32_t budget_bytes) : budget_(budget_bytes) {}

HeapBudget::~HeapBudget() {
  for (auto& [block, size] : blocks_) std::free(block);
}

void* HeapBudget::Take(uint32_t size) {
  if (size > free_bytes()) return nullptr;
  // A block of 0 bytes still needs an address of its own to be given back by.
  void* block = std::calloc(size == 0 ? 1 : size, 1);
  if (!block) return nullptr;
  blocks_.emplace(block, size);
  used_ += size;
  return block;
}

bool HeapBudget::Give(void* block, uint32_t size) {
  const auto it = blocks_.find(block);
  if (it == blocks_.end() || it->second != size) return false;
  std::free(block);
  blocks_.erase(it);
  used_ -= size;
  return true;
}

}  // namespace dealwise::platform
