// The heap budget: what it hands out, what it counts, the exhausted heap
// and a block given back with the wrong size.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/heap_budget.h"
#include "platform/runtime.h"
#include "support/headless_run.h"

namespace dealwise {
namespace {

using platform::HeapBudget;

// Walks the counters through two takes and two returns. 3570 and 134 bytes come out of 10000,
// which leaves 6296 free and 3704 in use, so no rounding and no per-block overhead is charged to
// the budget. The older block goes back first, so returns need not follow the reverse order of the
// takes.
TEST(HeapBudget, CountsEveryBlockAgainstTheBudget) {
  HeapBudget heap(10000);
  EXPECT_EQ(heap.free_bytes(), 10000u);
  void* a = heap.Take(3570);
  void* b = heap.Take(134);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(heap.free_bytes(), 10000u - 3570 - 134);
  EXPECT_EQ(heap.blocks_in_use(), 2u);
  EXPECT_EQ(heap.bytes_in_use(), 3704u);
  EXPECT_TRUE(heap.Give(a, 3570));
  EXPECT_EQ(heap.free_bytes(), 10000u - 134);
  EXPECT_EQ(heap.blocks_in_use(), 1u);
  EXPECT_TRUE(heap.Give(b, 134));
  EXPECT_EQ(heap.free_bytes(), 10000u);
  EXPECT_EQ(heap.blocks_in_use(), 0u);
}

// Probes the limit from both sides: with 600 of 1000 bytes taken, 401 is refused with a null
// pointer while 400 still fits and brings the free count to zero.
TEST(HeapBudget, GivesExactlyWhatIsFreeAndNotOneByteMore) {
  HeapBudget heap(1000);
  void* a = heap.Take(600);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(heap.Take(401), nullptr);
  EXPECT_EQ(heap.free_bytes(), 400u);  // a refusal takes nothing
  void* b = heap.Take(400);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(heap.free_bytes(), 0u);
  EXPECT_EQ(heap.Take(1), nullptr);
  // A block of nothing still has an address of its own.
  void* none = heap.Take(0);
  // Nothing is free at this point, yet a request for zero bytes still succeeds. A null therefore
  // keeps its one meaning here, a refusal, and the zero-size block must be given back like the
  // others.
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(heap.Give(none, 0));
}

// Give answers false instead of throwing, and it wants both the address and the exact size to
// match a block in use. One byte off in either direction is enough to be refused.
TEST(HeapBudget, RefusesABlockGivenBackWrongly) {
  HeapBudget heap(1000);
  void* a = heap.Take(100);
  int unrelated = 0;
  EXPECT_FALSE(heap.Give(a, 99));
  EXPECT_FALSE(heap.Give(a, 101));
  EXPECT_FALSE(heap.Give(&unrelated, 100));
  EXPECT_FALSE(heap.Give(nullptr, 100));
  EXPECT_EQ(heap.bytes_in_use(), 100u);  // nothing changed
  EXPECT_TRUE(heap.Give(a, 100));
  EXPECT_FALSE(heap.Give(a, 100));  // twice is once too many
}

TEST(HeapBudget, BlocksStartZeroFilled) {
  HeapBudget heap(5000);
  auto* bytes = static_cast<unsigned char*>(heap.Take(3570));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 3570), std::vector<unsigned char>(3570, 0));
}

// Changes only the budget and keeps the other shared headless settings, so each runtime test can
// choose a heap small enough or large enough for its case.
platform::Options WithHeap(uint32_t bytes) {
  platform::Options options = test::HeadlessOptions();
  options.heap_bytes = bytes;
  return options;
}

// The checks sit inside the body because the queries answer for the run in progress. Both queries
// drop by the block's size, from 450000 to 446430, so the largest block on offer equals the total
// that is free.
TEST(RuntimeHeap, FreeQueriesFollowTheBlocksTaken) {
  EXPECT_EQ(test::RunHeadless(WithHeap(450000),
                              [] {
                                EXPECT_EQ(MaxAvail(), 450000);
                                EXPECT_EQ(MemAvail(), 450000);
                                void* card = GetMem(3570);
                                EXPECT_EQ(MaxAvail(), 450000 - 3570);
                                EXPECT_EQ(MemAvail(), 450000 - 3570);
                                EXPECT_EQ(platform::HeapBlocksInUse(), 1u);
                                EXPECT_EQ(platform::HeapBytesInUse(), 3570u);
                                FreeMem(card, 3570);
                                EXPECT_EQ(MaxAvail(), 450000);
                              }),
            0);
}

// The first GetMem uses up the whole budget, so the second fails on a single byte. It must end the
// run instead of returning null, and the failure line after it is reached only if it does return.
// The error number is also the exit status.
TEST(RuntimeHeap, AnExhaustedHeapEndsTheRunWithError203) {
  const auto result = test::RunHeadlessCapturing(WithHeap(1000), [] {
    GetMem(1000);
    GetMem(1);
    ADD_FAILURE() << "GetMem returned past the budget";
  });
  EXPECT_EQ(result.exit_code, 203);
  EXPECT_EQ(result.stderr_text, "Runtime error 203: the heap is exhausted.\n");
}

// FreeMem turns a mismatch into std::logic_error, where HeapBudget::Give only answers false. The
// throw must leave the accounts alone: 866 bytes stay free, and the later call with the right size
// still works.
TEST(RuntimeHeap, FreeingWithTheWrongSizeIsCaught) {
  EXPECT_EQ(test::RunHeadless(WithHeap(1000),
                              [] {
                                void* block = GetMem(134);
                                EXPECT_THROW(FreeMem(block, 133), std::logic_error);
                                int other = 0;
                                EXPECT_THROW(FreeMem(&other, 4), std::logic_error);
                                EXPECT_EQ(MemAvail(), 1000 - 134);  // the block is still taken
                                FreeMem(block, 134);
                              }),
            0);
}

TEST(RuntimeHeap, WhatARunLeavesTakenIsCountedAndReturned) {
  EXPECT_EQ(test::RunHeadless(WithHeap(100000),
                              [] {
                                GetMem(3570);
                                GetMem(134);
                                Halt(0);  // ends without freeing, as a fatal path may
                              }),
            0);
  // The counters are read after the run is over, so they have to outlive it. They keep the two
  // leftovers, 3570 + 134 = 3704 bytes, until another run starts and sets them back to zero.
  EXPECT_EQ(platform::HeapBlocksInUse(), 2u);
  EXPECT_EQ(platform::HeapBytesInUse(), 3704u);
  // The next run starts with the whole budget again.
  EXPECT_EQ(test::RunHeadless(WithHeap(100000), [] { EXPECT_EQ(MemAvail(), 100000); }), 0);
  EXPECT_EQ(platform::HeapBlocksInUse(), 0u);
}

}  // namespace
}  // namespace dealwise
