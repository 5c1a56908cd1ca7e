// The console over the backend: the keyboard with ReadKey's held-back scan
// code, the speaker and the delay with their trace, and the text screen.
#include "platform/console.h"

#include <unistd.h>

#include "platform/quiet_write.h"
#include "platform/session_parts.h"
#include "platform/trace.h"

namespace dealwise {

namespace {

using platform::ActiveParts;
using platform::SessionParts;

// Every wait for input is also the moment the printer's collected lines go out.
SessionParts& PartsForInput() {
  SessionParts& parts = ActiveParts();
  parts.printer.HandOver();
  return parts;
}

void Trace(platform::Backend& backend, const std::string& what) {
  if (platform::TracingOn())
    platform::AddTraceLine(std::to_string(backend.ElapsedMs()) + " " + what);
}

}  // namespace

bool KeyPressed() {
  SessionParts& parts = PartsForInput();
  return parts.held_scan.has_value() || parts.backend->KeyWaiting();
}

uint8_t ReadKey() {
  SessionParts& parts = PartsForInput();
  if (parts.held_scan) {
    const uint8_t scan = *parts.held_scan;
    parts.held_scan.reset();
    return scan;
  }
  const platform::KeyStroke key = parts.backend->TakeKey();
  if (key.ch == 0) parts.held_scan = key.scan;
  return key.ch;
}

uint16_t BiosReadKey() {
  SessionParts& parts = PartsForInput();
  const platform::KeyStroke key = parts.backend->TakeKey();
  return static_cast<uint16_t>(key.scan << 8 | key.ch);
}

void Sound(uint16_t freq_hz) {
  platform::Backend& backend = *ActiveParts().backend;
  Trace(backend, "sound " + std::to_string(freq_hz));
  backend.Sound(freq_hz);
}

void NoSound() {
  platform::Backend& backend = *ActiveParts().backend;
  Trace(backend, "nosound");
  backend.NoSound();
}

void Delay(uint16_t delay_ms) {
  platform::Backend& backend = *ActiveParts().backend;
  Trace(backend, "delay " + std::to_string(delay_ms));
  backend.Delay(delay_ms);
}

// Standard error stands for the text screen; clearing it would only throw
// away messages the player may still want to read.
void ClrScr() {}

// A reader of either that stops reading holds the game up no longer than
// the console's timeout.
void WriteConsoleLine(const std::string& line) {
  platform::WriteToConsole(STDERR_FILENO, line + "\n");
}

void WriteOutputLine(const std::string& line) {
  platform::WriteToConsole(STDOUT_FILENO, line + "\n");
}

}  // namespace dealwise
