// The game's heap calls over the session's heap budget.
#include <algorithm>
#include <stdexcept>

#include "platform/console.h"
#include "platform/heap_budget.h"
#include "platform/runtime.h"
#include "platform/session_parts.h"

namespace dealwise {

namespace {

// The run-time error number of an exhausted heap.
constexpr int kHeapOverflowError = 203;

int32_t FreeBytes() {
  const uint32_t free = platform::ActiveParts().heap.free_bytes();
  return static_cast<int32_t>(std::min<uint32_t>(free, INT32_MAX));
}

}  // namespace

int32_t MaxAvail() { return FreeBytes(); }

int32_t MemAvail() { return FreeBytes(); }

void* GetMem(uint32_t size) {
  void* block = platform::ActiveParts().heap.Take(size);
  if (!block) {
    WriteConsoleLine("Runtime error 203: the heap is exhausted.");
    Halt(kHeapOverflowError);
  }
  return block;
}

void FreeMem(void* block, uint32_t size) {
  if (!platform::ActiveParts().heap.Give(block, size)) {
    throw std::logic_error("FreeMem of a block that was not obtained with " + std::to_string(size) +
                           " bytes");
  }
}

}  // namespace dealwise
