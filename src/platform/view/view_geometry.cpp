#include "platform/view/view_geometry.h"

#include <algorithm>
#include <cstdint>

namespace dealwise::platform {

namespace {

// Rounded and floored integer quotients, so that the mapping is exact at
// pixel boundaries instead of depending on floating-point rounding.
int64_t RoundDiv(int64_t num, int64_t den) { return (num + den / 2) / den; }

int64_t FloorDiv(int64_t num, int64_t den) {
  const int64_t q = num / den;
  return (num % den != 0 && (num < 0) != (den < 0)) ? q - 1 : q;
}

int64_t CeilDiv(int64_t num, int64_t den) { return -FloorDiv(-num, den); }

bool Empty(Size s) { return s.w <= 0 || s.h <= 0; }

}  // namespace

Rect PictureRect(Size drawable) {
  if (Empty(drawable)) return {};
  Rect r;
  if (int64_t{drawable.w} * kShownHeight <= int64_t{drawable.h} * kShownWidth) {
    r.w = drawable.w;
    r.h = static_cast<int>(RoundDiv(int64_t{drawable.w} * kShownHeight, kShownWidth));
  } else {
    r.h = drawable.h;
    r.w = static_cast<int>(RoundDiv(int64_t{drawable.h} * kShownWidth, kShownHeight));
  }
  r.x = (drawable.w - r.w) / 2;
  r.y = (drawable.h - r.h) / 2;
  return r;
}

Size SharpUpscale(Rect picture, Size max_texture) {
  const auto factor = [](int shown, int screen, int max_size) {
    const int64_t wanted = std::max<int64_t>(1, CeilDiv(shown, screen));
    const int64_t fits = std::max(1, max_size / screen);
    return static_cast<int>(std::min(wanted, fits));
  };
  return {factor(picture.w, kScreenWidth, max_texture.w),
          factor(picture.h, kScreenHeight, max_texture.h)};
}

Point NearestScreenPixel(Point point) {
  return {std::clamp(point.x, 0, kScreenWidth - 1), std::clamp(point.y, 0, kScreenHeight - 1)};
}

Point WindowPointToPixel(Size window, Size drawable, Point window_point) {
  const Rect r = PictureRect(drawable);
  if (Empty(window) || r.w <= 0 || r.h <= 0) return {};
  // The centre of the window point, in drawable pixels, relative to the
  // picture, in screen pixels: ((2p + 1) * d / 2win - r0) * screen / r.
  const auto axis = [](int p, int win, int draw, int r0, int rs, int screen) {
    const int64_t num = (int64_t{2} * p + 1) * draw - int64_t{2} * win * r0;
    const int64_t pixel = FloorDiv(num * screen, int64_t{2} * win * rs);
    return static_cast<int>(std::clamp<int64_t>(pixel, 0, screen - 1));
  };
  return {axis(window_point.x, window.w, drawable.w, r.x, r.w, kScreenWidth),
          axis(window_point.y, window.h, drawable.h, r.y, r.h, kScreenHeight)};
}

Point PixelToWindowPoint(Size window, Size drawable, Point pixel) {
  const Rect r = PictureRect(drawable);
  if (Empty(window) || r.w <= 0 || r.h <= 0) return {};
  // The pixel's centre in drawable pixels, r0 + (2p + 1) * rs / 2screen,
  // then the window point that holds it.
  const auto axis = [](int p, int win, int draw, int r0, int rs, int screen) {
    const int64_t twice_screen = int64_t{2} * screen;
    const int64_t centre_num = twice_screen * r0 + (int64_t{2} * p + 1) * rs;
    return static_cast<int>(FloorDiv(centre_num * win, twice_screen * draw));
  };
  return {axis(pixel.x, window.w, drawable.w, r.x, r.w, kScreenWidth),
          axis(pixel.y, window.h, drawable.h, r.y, r.h, kScreenHeight)};
}

int StartScale(int requested, Size usable_desktop) {
  if (requested > 0) return requested;
  return std::max(1, std::min(usable_desktop.w / kShownWidth, usable_desktop.h / kShownHeight));
}

Size StartWindowSize(int scale) { return {scale * kShownWidth, scale * kShownHeight}; }

}  // namespace dealwise::platform
