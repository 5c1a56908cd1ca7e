// Run-time services: command line, time of day, random numbers, the heap with
// a fixed budget, number conversion, and ending the program.
#pragma once

#include <cstdint>
#include <string>

namespace dealwise {

// The count is wider than the game's other integers: a command line may
// hold more parameters than a 16-bit counter can reach.
int32_t ParamCount();
// Parameter i (1-based) as text; empty when out of range.
std::string ParamStr(int32_t i);

void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& sec100);

// Reseeds the generator from the time of day.
void Randomize();
// A uniform integer from 0 to range - 1 (0 when range is 0).
uint16_t Random(uint16_t range);

// Largest free block and total free bytes of the heap budget.
int32_t MaxAvail();
int32_t MemAvail();
// A block of size bytes from the budget; an exhausted heap ends the program
// with a run-time error message, as the original run time did.
void* GetMem(uint32_t size);
// Releases a block with the size it was obtained with; any other size is a
// programming error and throws std::logic_error.
void FreeMem(void* block, uint32_t size);

// Decimal text to integer: code is 0 when the whole text is a number,
// otherwise the 1-based position of the first bad character (1 for "").
void Val(const std::string& text, int32_t& value, int16_t& code);
// a..z to A..Z, every other code unchanged.
uint8_t UpCase(uint8_t ch);

// What Halt throws: main catches it, so that everything opened closes.
struct ProgramExit {
  int code;
};
[[noreturn]] void Halt(int code);

}  // namespace dealwise
