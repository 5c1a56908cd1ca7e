// The page asks here, inside its keydown handler, what a key means to the
// game, so that it can keep the browser's own action for that key from
// happening. Called while the game is suspended in a wait; it only computes.
#include <emscripten.h>

#include <cstdint>

#include "platform/web/browser_bridge.h"
#include "platform/web/dom_keys.h"

extern "C" EMSCRIPTEN_KEEPALIVE int32_t dw_classify_key(const char* key, const char* code,
                                                        uint32_t modifiers) {
  using namespace dealwise::platform;
  if (IsDomFullscreenToggle(key, modifiers)) return kDwToggleFullscreen;
  if (LeftToBrowser(key)) return kDwLeaveToBrowser;
  if (const auto stroke = KeyStrokeForDomKey(key, code, modifiers)) {
    return stroke->ch | stroke->scan << 8;
  }
  // Keys the old keyboard did not have (Shift alone, media keys, chords)
  // keep their browser actions.
  return kDwLeaveToBrowser;
}
