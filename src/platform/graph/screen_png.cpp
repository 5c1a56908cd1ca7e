/*
 * Turns palette-index pixels into 8-bit RGB PNG data through libpng. The path versions end up in
 * the stream overload of WriteIndexedPng, which checks the size, encodes row by row and flushes.
 * The screen versions copy the kernel's surface into a vector and pass it on with the fixed screen
 * size. A stream handed in by the caller is flushed but left open.
 */
#include "platform/graph/screen_png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/graph/graph.h"
#include "platform/graph/palette.h"

namespace dealwise::platform {

namespace {

// The result of fclose is dropped here, so late write errors have to surface through the fflush in
// the stream overload.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool WriteIndexedPng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& pixels, std::string* error) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    if (error) *error = path + ": " + std::strerror(errno);
    return false;
  }
  return WriteIndexedPng(file.get(), path, width, height, pixels, error);
}

bool WriteIndexedPng(std::FILE* file, const std::string& name, int width, int height,
                     const std::vector<uint8_t>& pixels, std::string* error) {
  // Widening width first makes the product a size_t; the exact match keeps the row loops inside
  // pixels.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) {
    if (error) *error = "bad picture size";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    if (error) *error = "out of memory";
    return false;
  }
  // Built before setjmp, so a jump back from a libpng error finds row alive and its destructor
  // still runs.
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  // An error in the png_ calls below jumps back here with a nonzero value.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (error) *error = name + ": write failed";
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The mask keeps the index in 0..15: 18 gives entry 2.
      const Rgb c = kEgaPalette[pixels[static_cast<size_t>(y) * width + x] & 15];
      row[3 * x] = c.r;
      row[3 * x + 1] = c.g;
      row[3 * x + 2] = c.b;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may fail to reach the disk only now, for example when it is full.
  if (std::fflush(file) != 0) {
    if (error) *error = name + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool WriteScreenPng(const std::string& path, std::string* error) {
  const auto& px = Screen().pixels;
  return WriteIndexedPng(path, kScreenWidth, kScreenHeight,
                         std::vector<uint8_t>(px.begin(), px.end()), error);
}

bool WriteScreenPng(std::FILE* file, const std::string& name, std::string* error) {
  const auto& px = Screen().pixels;
  return WriteIndexedPng(file, name, kScreenWidth, kScreenHeight,
                         std::vector<uint8_t>(px.begin(), px.end()), error);
}

}  // namespace dealwise::platform
