// The calls the web backend makes into the page (browser_bridge.js). The page
// owns the canvas, the input events, the audio and the downloads; these are
// the few ways the game reaches them.
#pragma once

#include <cstdint>

extern "C" {

// Input events the page has queued, oldest first.
enum DwEventKind : int32_t {
  kDwNoEvent = 0,
  kDwKey = 1,           // a: the keystroke, ch | scan << 8
  kDwMouseMove = 2,     // a, b: point; c, d: the picture's size, both in the page's units
  kDwMousePress = 3,    // as a move, e: the button bit, f: the page's millisecond clock
  kDwMouseRelease = 4,  // as a press
  kDwViewChanged = 5,   // the picture moved or changed size
};

struct DwEvent {
  int32_t a, b, c, d, e, f;
};

int32_t dw_open_view(void);
void dw_close_view(void);
// rgba: 640 x 350 pixels, 4 bytes each.
void dw_present(const uint8_t* rgba);
int32_t dw_next_event(DwEvent* event);
// Waits until an event is queued or timeout_ms pass (never, when negative);
// 1 when an event is waiting. Suspends the game and yields to the browser.
int32_t dw_wait_event(int32_t timeout_ms);
// The speaker: a square wave of freq_hz, 0 for silence.
void dw_tone(int32_t freq_hz);
// Offers bytes to the player as a downloaded file.
void dw_offer_download(const uint8_t* bytes, int32_t length);
// Hundredths of a second since local midnight.
int32_t dw_local_time_cs(void);
// The page's millisecond clock (for the mouse's event times).
double dw_now_ms(void);
// The test page's start clock in hundredths since midnight, or -1 for play.
int32_t dw_test_clock_cs(void);
}
