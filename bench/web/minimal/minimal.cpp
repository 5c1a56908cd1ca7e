// The smallest page of ours to measure the game's page against: a program
// that draws one 640 x 350 picture on a canvas and then waits for a key,
// asleep in the browser's event loop. Built by bench/web/build-minimal.
#include <emscripten.h>

#include <cstdint>
#include <vector>

// Puts the RGBA picture on the page's canvas and marks the moment, as the
// game's page marks its first wait for the player.
EM_JS(void, show_picture, (const uint8_t* rgba, int width, int height), {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', {alpha : false});
  const image = context.createImageData(width, height);
  image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
  context.putImageData(image, 0, 0);
  performance.mark('dealwise-first-wait');
});

// Calls back once a key goes down; nothing runs until then.
EM_JS(void, wait_for_key, (void), {
  window.addEventListener('keydown', function() { document.title = 'key'; }, {once : true});
});

int main() {
  constexpr int kWidth = 640, kHeight = 350;
  std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
      p[0] = static_cast<uint8_t>(x * 255 / kWidth);
      p[1] = static_cast<uint8_t>(y * 255 / kHeight);
      p[2] = 0xAA;
      p[3] = 0xFF;
    }
  }
  show_picture(rgba.data(), kWidth, kHeight);
  wait_for_key();
  emscripten_exit_with_live_runtime();
}
