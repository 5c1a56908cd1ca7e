// The calls the web backend makes into the page (browser_bridge.js). The page
// owns the canvas, the input events, the audio, the downloads and the files a
// run leaves; these are the few ways the game reaches them. The page's
// JavaScript has the constants below from the build (bridge_constants.cpp
// writes them), never by hand.
#pragma once

#include <cstdint>

extern "C" {

// Input events the page has queued, oldest first.
enum DwEventKind : int32_t {
  kDwNoEvent = 0,
  kDwKey = 1,
  kDwMouseMove = 2,
  kDwMousePress = 3,
  kDwMouseRelease = 4,
  kDwViewChanged = 5,  // the picture moved or changed size
};

// What dw_classify_key answers for a key that gives the game no keystroke.
enum DwKeyAnswer : int32_t {
  kDwLeaveToBrowser = -1,
  kDwToggleFullscreen = -2,
};

// One queued event; a field an event kind does not use is 0.
struct DwEvent {
  int32_t key;  // key: the keystroke, ch | scan << 8
  int32_t x;    // mouse events: the point in the page's units
  int32_t y;
  int32_t view_width;  // mouse events: the picture's size in the same units
  int32_t view_height;
  int32_t button;   // press and release: the button's bit
  int32_t time_ms;  // mouse events: the page's millisecond clock
};

int32_t dw_open_view(void);
void dw_close_view(void);
// rgba: the screen's pixels, 4 bytes each.
void dw_present(const uint8_t* rgba);
int32_t dw_next_event(DwEvent* event);
// Waits until an event is queued or timeout_ms pass (never, when negative);
// 1 when an event is waiting. Suspends the game and yields to the browser.
int32_t dw_wait_event(int32_t timeout_ms);
// Waits ms milliseconds, whatever comes; suspends the game as above.
void dw_sleep(int32_t ms);
// The speaker: a square wave of freq_hz, 0 for silence, from at_ms on the
// page's clock (dw_now_ms): the moment the change belongs to, which may be
// a little before now when the game was woken late.
void dw_tone(int32_t freq_hz, double at_ms);
// Offers bytes to the player as a downloaded file (a print).
void dw_offer_download(const uint8_t* bytes, int32_t length);
// Hands the page a file the run leaves at its end (the state, the trace)
// under the name its setting gave; the page keeps it.
void dw_end_file(const char* name, const uint8_t* bytes, int32_t length);
// The local wall clock: milliseconds since the epoch, the time zone's offset
// added.
double dw_local_clock_ms(void);
// The page's millisecond clock (for the mouse's event times).
double dw_now_ms(void);
// The test page's start clock in hundredths since midnight, or -1 for play.
int32_t dw_test_clock_cs(void);
}
