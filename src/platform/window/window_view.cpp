/*
 * Shows the game's 16-colour screen buffer in an SDL window. Open builds the chain of video,
 * window, renderer, colour table and texture, each step relying on the one before, and returns
 * null at the first that fails. Present then carries a frame through: Upload turns palette indices
 * into pixels in screen_, Enlarged supplies the larger texture they are copied to, and a last copy
 * fits the result into the picture's rectangle. The sizes RefreshSizes stores decide that
 * rectangle.
 */
#include "platform/window/window_view.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graph/palette.h"
#include "platform/window/renderer_choice.h"
#include "platform/window/video_drivers.h"
#include "platform/window/x11_errors.h"

namespace dealwise::platform {

namespace {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
// Textures this wide are safe on any renderer that does not say otherwise.
constexpr int kDefaultMaxTexture = 4096;
// Smaller than this the pictures' text can no longer be read.
constexpr Size kMinimumWindow{kShownWidth / 2, kShownHeight / 2};

// The window opens on the first display.
Size UsableDesktop() {
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {};
  return {bounds.w, bounds.h};
}

// The video subsystem on the first driver that shows a picture, or on the
// one the environment names; nothing when none starts.
std::unique_ptr<SdlSubsystem> StartVideo() {
  TolerateLateWakeUps();
  std::vector<std::string> available;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) available.emplace_back(SDL_GetVideoDriver(i));
  const bool wayland =
      WaylandReachable(std::getenv("WAYLAND_SOCKET"), std::getenv("WAYLAND_DISPLAY"),
                       std::getenv("XDG_RUNTIME_DIR"));
  for (const std::string& driver :
       VideoDriversToTry(std::getenv("SDL_VIDEODRIVER"), available, wayland)) {
    // An empty name sets no hint. SDL_SetHint has normal priority, so a driver named in the
    // environment still wins over it.
    if (!driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
    auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    // A subsystem that did not start is destroyed here, before the next driver is tried.
    if (video->started()) return video;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<WindowView> WindowView::Open(int scale, const std::string& renderer) {
  // Owned from the start: an early return destroys the members in reverse order of declaration,
  // textures and renderer before window and video.
  std::unique_ptr<WindowView> view(new WindowView());
  view->video_ = StartVideo();
  if (!view->video_) return nullptr;
  const Size size = StartWindowSize(StartScale(scale, UsableDesktop()));
  view->window_.reset(SDL_CreateWindow("Dealwise", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.w, size.h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!view->window_) return nullptr;
  SDL_SetWindowMinimumSize(view->window_.get(), kMinimumWindow.w, kMinimumWindow.h);
  // No vsync, whatever the environment asks: presenting inside a delay must
  // never hold the game up.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
  if (ChooseRenderer(renderer.c_str(), std::getenv("SDL_RENDER_DRIVER"),
                     DisplayHasGpu(view->window_.get())) == RendererChoice::Software) {
    // Drawn into the window's own pixels, without a graphics library behind
    // them (SDL_FRAMEBUFFER_ACCELERATION in the environment still decides).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    view->renderer_.reset(SDL_CreateRenderer(view->window_.get(), -1,
                                             SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  }
  // Also reached when the software renderer could not be made.
  if (!view->renderer_)
    view->renderer_.reset(SDL_CreateRenderer(view->window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
  // Last resort, without asking for render targets; the flags read back below tell whether there
  // are any.
  if (!view->renderer_) view->renderer_.reset(SDL_CreateRenderer(view->window_.get(), -1, 0));
  if (!view->renderer_) return nullptr;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(view->renderer_.get(), &info) != 0) return nullptr;
  view->render_targets_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  // A renderer that reports 0 states no limit.
  view->max_texture_ = {info.max_texture_width > 0 ? info.max_texture_width : kDefaultMaxTexture,
                        info.max_texture_height > 0 ? info.max_texture_height : kDefaultMaxTexture};
  SDL_PixelFormat* format = SDL_AllocFormat(kPixelFormat);
  if (!format) return nullptr;
  // Converted once, so that Upload needs only a table lookup for each pixel.
  for (size_t i = 0; i < view->colours_.size(); ++i) {
    const Rgb c = kEgaPalette[i];
    view->colours_[i] = SDL_MapRGB(format, c.r, c.g, c.b);
  }
  SDL_FreeFormat(format);
  if (!view->RecreateTextures()) return nullptr;
  view->RefreshSizes();
  return view;
}

bool WindowView::RecreateTextures() {
  // The enlargement belongs to the same renderer, so it goes too; Enlarged makes it again when
  // next asked.
  enlarged_.reset();
  enlarged_factors_ = {};
  screen_.reset(SDL_CreateTexture(renderer_.get(), kPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                  kScreenWidth, kScreenHeight));
  if (!screen_) return false;
  SDL_SetTextureScaleMode(screen_.get(), SDL_ScaleModeNearest);
  return true;
}

// Keeps one texture while the factors stay the same; factors of 3 by 4 make it 1920 x 1400. On
// failure the factors are cleared and the result is null, so the next frame tries again.
SDL_Texture* WindowView::Enlarged(Size factors) {
  if (enlarged_ && factors == enlarged_factors_) return enlarged_.get();
  enlarged_.reset(SDL_CreateTexture(renderer_.get(), kPixelFormat, SDL_TEXTUREACCESS_TARGET,
                                    kScreenWidth * factors.w, kScreenHeight * factors.h));
  enlarged_factors_ = enlarged_ ? factors : Size{};
  if (enlarged_) SDL_SetTextureScaleMode(enlarged_.get(), SDL_ScaleModeLinear);
  return enlarged_.get();
}

bool WindowView::Upload(const ScreenBuffer& screen) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(screen_.get(), nullptr, &pixels, &pitch) != 0) return false;
  for (int y = 0; y < kScreenHeight; ++y) {
    // The pitch counts bytes and may exceed the width times four, so rows are found by byte
    // offset.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
    const uint8_t* source = &screen.pixels[y * kScreenWidth];
    // The mask keeps the index within the 16 colours: 0x1F gives entry 15.
    for (int x = 0; x < kScreenWidth; ++x) row[x] = colours_[source[x] & 0x0F];
  }
  SDL_UnlockTexture(screen_.get());
  return true;
}

void WindowView::Present(const ScreenBuffer& screen) {
  SDL_Renderer* r = renderer_.get();
  // A texture that could not be recreated earlier is tried again at each frame.
  if (!screen_ && !RecreateTextures()) return;
  if (!Upload(screen)) return;
  RefreshSizes();
  const Rect picture = PictureRect(drawable_size_);
  SDL_Texture* shown = screen_.get();
  if (render_targets_ && picture.w > 0) {
    // If either step fails, shown stays screen_ and the picture is stretched straight from it.
    if (SDL_Texture* enlarged = Enlarged(SharpUpscale(picture, max_texture_));
        enlarged && SDL_SetRenderTarget(r, enlarged) == 0) {
      SDL_RenderCopy(r, screen_.get(), nullptr, nullptr);
      // Back to the window, or the clear below would wipe the enlarged picture.
      SDL_SetRenderTarget(r, nullptr);
      shown = enlarged;
    }
  }
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  // Clearing the whole window also paints the bars around the picture.
  SDL_RenderClear(r);
  const SDL_Rect dest{picture.x, picture.y, picture.w, picture.h};
  if (picture.w > 0) SDL_RenderCopy(r, shown, nullptr, &dest);
  SDL_RenderPresent(r);
}

void WindowView::ToggleFullscreen() {
  // The desktop full-screen flag contains this bit, so the test recognises the mode set below.
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowView::RefreshSizes() {
  SDL_GetWindowSize(window_.get(), &window_size_.w, &window_size_.h);
  // On a high-density display the output has more pixels than the window has units, such as 1600 x
  // 1200 for 800 x 600; failing an answer, the two are taken as equal.
  if (SDL_GetRendererOutputSize(renderer_.get(), &drawable_size_.w, &drawable_size_.h) != 0) {
    drawable_size_ = window_size_;
  }
}

bool WindowView::HasFocus() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS)) !=
         0;
}

void WindowView::SyncWithDisplay() {
  SDL_SysWMinfo info;
  // SDL checks this version and refuses the query unless it is filled in first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_.get(), &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    // False leaves the events already queued for SDL to read.
    XSync(info.info.x11.display, False);
  }
}

void WindowView::WarpCursor(Point window_point) {
  SDL_WarpMouseInWindow(window_.get(), window_point.x, window_point.y);
}

}  // namespace dealwise::platform
