// The console the game reads keys from, sounds the speaker with and waits on.
// Every wait pumps the window's events and shows what has been drawn.
#pragma once

#include <cstdint>
#include <string>

namespace dealwise {

// True when a key is waiting, without taking it.
bool KeyPressed();
// The next character, waiting for one; an extended key gives 0 and then its
// scan code on the next call.
uint8_t ReadKey();
// The BIOS keystroke read: waits for one keystroke and removes it whole,
// past ReadKey (a scan code ReadKey still holds back is neither seen nor
// taken). Returns scan code * 256 + character.
uint16_t BiosReadKey();

void Sound(uint16_t freq_hz);
void NoSound();
void Delay(uint16_t delay_ms);

// The text screen is standard error. Neither it nor standard output holds
// the game up for longer than a second when its reader has stopped reading.
void ClrScr();
void WriteConsoleLine(const std::string& line);
// A line (or lines) on standard output, for reports meant to be read or
// piped after the game; a reader that has gone away costs nothing.
void WriteOutputLine(const std::string& line);

}  // namespace dealwise
