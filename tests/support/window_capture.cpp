/*
 * Copies a window's pixels from the X server into tightly packed RGB bytes, and saves such a
 * picture as a PNG. Each capture asks for the window's current size, fetches an image of that size
 * and converts it pixel by pixel through the image's own colour masks. One connection, held in
 * Impl, serves every capture made by the same object.
 */
#include "support/window_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include "support/x_connection.h"

namespace dealwise::test {

namespace {

// Where a colour's bits sit in a pixel of the visual.
int Shift(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

uint8_t Channel(unsigned long pixel, unsigned long mask) {
  // A zero mask would make top zero and the division below fail.
  if (mask == 0) return 0;
  // Scales a channel of any width to 0..255: with mask 0xF800, a value of 16 out of 31 gives 131,
  // and 31 gives 255.
  const unsigned long value = (pixel & mask) >> Shift(mask);
  const unsigned long top = mask >> Shift(mask);
  return static_cast<uint8_t>(value * 255 / top);
}

}  // namespace

struct WindowCapture::Impl {
  explicit Impl(const std::string& display) : x(display) {}
  XConnection x;
};

WindowCapture::WindowCapture(const std::string& display) : impl_(std::make_unique<Impl>(display)) {}

WindowCapture::~WindowCapture() = default;

std::optional<RgbPicture> WindowCapture::Capture(const std::string& window_id) {
  Display* d = impl_->x.get();
  // Text that doesn't start with a number makes stoul throw, rather than giving nullopt.
  const auto window = static_cast<Window>(std::stoul(window_id));
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(d, window, &attributes) || attributes.map_state != IsViewable ||
      attributes.width <= 0 || attributes.height <= 0) {
    return std::nullopt;
  }
  XImage* image = XGetImage(d, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  // The window can still vanish after the check above; the connection ignores the X error, so it
  // shows up here as null.
  if (!image) return std::nullopt;
  RgbPicture picture;
  picture.width = attributes.width;
  picture.height = attributes.height;
  picture.rgb.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3);
  size_t at = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      picture.rgb[at++] = Channel(pixel, image->red_mask);
      picture.rgb[at++] = Channel(pixel, image->green_mask);
      picture.rgb[at++] = Channel(pixel, image->blue_mask);
    }
  }
  XDestroyImage(image);
  return picture;
}

bool WritePng(const RgbPicture& picture, const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  // Row stride 0 means rows without padding, as Capture lays them out.
  return png_image_write_to_file(&image, path.c_str(), 0, picture.rgb.data(), 0, nullptr) != 0;
}

}  // namespace dealwise::test
