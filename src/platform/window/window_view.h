// The desktop window that shows the 640 x 350 screen: resizable, at the
// 4:3 shape of the old monitor, centred between black bars, sharp at any
// size (enlarged by whole numbers with nearest neighbour into a texture,
// then shrunk once with linear filtering), and switchable to full screen.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/graph/graph.h"
#include "platform/view/view_geometry.h"
#include "platform/window/sdl_handles.h"

namespace dealwise::platform {

class WindowView {
 public:
  // scale as for StartScale. Nothing when the window cannot be made (no
  // display, no renderer).
  // `renderer`: DEALWISE_RENDERER (renderer_choice.h).
  static std::unique_ptr<WindowView> Open(int scale, const std::string& renderer);
  ~WindowView() = default;
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  void Present(const ScreenBuffer& screen);
  void ToggleFullscreen();
  // After the renderer lost its textures (a graphics device reset).
  bool RecreateTextures();

  // The sizes as last looked up: at opening, at each present and when the
  // window says it changed size (looking them up costs a display round trip).
  Size WindowSize() const { return window_size_; }
  Size DrawableSize() const { return drawable_size_; }
  void RefreshSizes();
  bool HasFocus() const;
  void WarpCursor(Point window_point);
  // Returns once the display server has handled everything sent to it so
  // far (on X11; elsewhere at once): what was shown is then on its screen.
  void SyncWithDisplay();

 private:
  WindowView() = default;
  bool Upload(const ScreenBuffer& screen);
  SDL_Texture* Enlarged(Size factors);

  std::unique_ptr<SdlSubsystem> video_;
  WindowHandle window_;
  RendererHandle renderer_;
  TextureHandle screen_;    // 640 x 350, drawn with nearest neighbour
  TextureHandle enlarged_;  // a whole multiple of it, drawn with linear filtering
  Size enlarged_factors_{};
  Size window_size_{};
  Size drawable_size_{};
  bool render_targets_ = false;
  Size max_texture_{};
  std::array<Uint32, 16> colours_{};  // the palette in the texture's format
};

}  // namespace dealwise::platform
