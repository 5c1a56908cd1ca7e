/*
 * Picks SDL's accelerated or software renderer: the settings are weighed first, and the display's
 * answer counts only when neither decides.
 */
#include "platform/window/renderer_choice.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <string_view>

namespace dealwise::platform {

RendererChoice ChooseRenderer(const char* forced, const char* sdl_driver, bool gpu) {
  // A string_view must not be built from a null pointer, so null becomes empty.
  const std::string_view choice = forced != nullptr ? forced : "";
  if (choice == "software") return RendererChoice::Software;
  if (choice == "accelerated") return RendererChoice::Accelerated;
  const std::string_view driver = sdl_driver != nullptr ? sdl_driver : "";
  if (!driver.empty()) {
    // Any name but "software" counts as accelerated.
    return driver == "software" ? RendererChoice::Software : RendererChoice::Accelerated;
  }
  return gpu ? RendererChoice::Accelerated : RendererChoice::Software;
}

bool DisplayHasGpu(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version before filling the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return true;
  int opcode = 0, event = 0, error = 0;
  Display* display = info.info.x11.display;
  return XQueryExtension(display, "DRI3", &opcode, &event, &error) != 0 ||
         XQueryExtension(display, "DRI2", &opcode, &event, &error) != 0;
}

}  // namespace dealwise::platform
