/*
 * Opens one window session and, inside its callback, times two things in order: a series of
 * Delay(75) calls, then a series of five-card deals. Both append to a WindowTimings that the
 * caller gets back along with the session's exit code. The card pictures are loaded between the
 * two and released at the end, and the preparation of each deal stays off the clock.
 */
#include "window_timings.h"

#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "cards/card_images.h"
#include "cards/card_loader.h"
#include "cards/card_painting.h"
#include "platform/console.h"
#include "platform/options.h"
#include "platform/session.h"
#include "rules/deal.h"
#include "rules/game_state.h"
#include "rules/init_game.h"
#include "rules/shuffle.h"
#include "toolkit/graphics_startup.h"

namespace dealwise::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint16_t kDealDelayMs = 75;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

WindowTimings MeasureInWindow(int delays, int deals, const std::string& deck_dir) {
  // Changes the folder of the whole process, which lets the card loader find cardimg.dat by its
  // bare name.
  if (chdir(deck_dir.c_str()) != 0) throw std::runtime_error("no deck folder " + deck_dir);
  WindowTimings timings;
  platform::Options options;
  options.video = platform::VideoKind::Window;
  options.params = {"s"};  // sound on, as the game's S letter sets it
  timings.exit_code = platform::RunWithOptions(options, [&] {
    StartGraphics();
    ClearScreenTo(9);
    InitGame();
    // The first wait also settles the window and the audio device.
    Delay(kDealDelayMs);
    for (int i = 0; i < delays; ++i) {
      const Clock::time_point start = Clock::now();
      Delay(kDealDelayMs);
      timings.delay_error_ms.push_back(MsSince(start) - kDealDelayMs);
    }
    LoadCardImages(52);
    for (int i = 0; i < deals; ++i) {
      PaintBacks();
      ShuffleHand();
      const Clock::time_point start = Clock::now();
      DealHand();
      timings.deal_ms.push_back(MsSince(start));
    }
    ReleaseCardImages();
  });
  return timings;
}

}  // namespace dealwise::bench
