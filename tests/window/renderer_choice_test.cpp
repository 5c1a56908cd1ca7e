#include "platform/window/renderer_choice.h"

#include <gtest/gtest.h>

namespace dealwise::platform {
namespace {

constexpr RendererChoice kSoftware = RendererChoice::Software;
constexpr RendererChoice kAccelerated = RendererChoice::Accelerated;

struct ChoiceCase {
  const char* forced;
  const char* sdl_driver;
  bool gpu;
  RendererChoice chosen;
};

// Without a choice in the environment the display decides; DEALWISE_RENDERER
// decides before SDL_RENDER_DRIVER, and either before the display.
TEST(ChooseRenderer, TheEnvironmentDecidesBeforeTheDisplay) {
  for (const ChoiceCase& c : {
           ChoiceCase{nullptr, nullptr, true, kAccelerated},
           ChoiceCase{nullptr, nullptr, false, kSoftware},
           ChoiceCase{"", "", false, kSoftware},
           ChoiceCase{"software", nullptr, true, kSoftware},
           ChoiceCase{"accelerated", nullptr, false, kAccelerated},
           ChoiceCase{"accelerated", "software", false, kAccelerated},
           ChoiceCase{"software", "opengl", true, kSoftware},
           // A word this game does not know is no choice.
           ChoiceCase{"gpu", nullptr, false, kSoftware},
           ChoiceCase{nullptr, "software", true, kSoftware},
           ChoiceCase{nullptr, "opengl", false, kAccelerated},
           ChoiceCase{nullptr, "opengles2", false, kAccelerated},
       }) {
    EXPECT_EQ(ChooseRenderer(c.forced, c.sdl_driver, c.gpu), c.chosen)
        << (c.forced ? c.forced : "(none)") << " / " << (c.sdl_driver ? c.sdl_driver : "(none)")
        << " / gpu " << c.gpu;
  }
}

}  // namespace
}  // namespace dealwise::platform
