// Which of SDL's renderers draws the window. Where the display has no GPU to
// render on (a virtual X server, a machine without graphics), SDL's
// accelerated renderer runs on a software rasteriser that holds some
// 100 MiB and dozens of threads to draw a 640x350 picture; SDL's own software
// renderer draws it with a fraction of both.
#pragma once

struct SDL_Window;

namespace dealwise::platform {

enum class RendererChoice { Accelerated, Software };

// `forced`: DEALWISE_RENDERER, "software" or "accelerated" (anything else,
// such as nothing, is no choice); `sdl_driver`: SDL's own
// SDL_RENDER_DRIVER, which names a renderer for SDL to take; `gpu`: whether
// the display renders on a GPU. Either variable decides before the display.
RendererChoice ChooseRenderer(const char* forced, const char* sdl_driver, bool gpu);

// Whether the window's display renders on a GPU, asked without loading any
// graphics library: an X server does when it offers direct rendering (DRI2 or
// DRI3); any other kind of display is taken to.
bool DisplayHasGpu(SDL_Window* window);

}  // namespace dealwise::platform
