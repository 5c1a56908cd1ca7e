// Draws our logo mark as the desktop icon, one PNG per icon size, laid out as
// an icon theme keeps them: OUT_DIR/NxN/apps/dealwise.png.
// Usage: make_icon OUT_DIR [SIZE...]   (sizes 16 to 512; default 32 48 64 128 256)
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "icon_fit.h"
#include "logo_bitmap.h"
#include "platform/view/view_geometry.h"
#include "rgba_png.h"

namespace {

using namespace dealwise;

// The screen's 350 lines filled a 4:3 monitor: each pixel is this many times
// as tall as it is wide, and the icon keeps the mark's shape as it looked.
constexpr double kPixelAspect =
    static_cast<double>(platform::kShownHeight) / platform::kScreenHeight;
// A small margin all round, as desktop icons keep.
constexpr double kFill = 15.0 / 16.0;

int Usage() {
  std::fprintf(stderr, "usage: make_icon OUT_DIR [SIZE...]   (sizes 16 to 512)\n");
  return 1;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "make_icon: %s\n", message.c_str());
  return 1;
}

bool ParseSize(const std::string& text, int* size) {
  if (text.empty() || text.size() > 3 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  *size = std::stoi(text);
  return *size >= 16 && *size <= 512;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') return Usage();
  const std::filesystem::path out_dir = argv[1];
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    int size = 0;
    if (!ParseSize(argv[i], &size)) return Usage();
    sizes.push_back(size);
  }
  if (sizes.empty()) sizes = {32, 48, 64, 128, 256};

  try {
    for (int size : sizes) {
      const std::string name = std::to_string(size) + "x" + std::to_string(size);
      const std::filesystem::path dir = out_dir / name / "apps";
      std::error_code ec;
      std::filesystem::create_directories(dir, ec);
      if (ec) return Fail(dir.string() + ": " + ec.message());

      const auto mark = icon::DrawLogoBitmap(icon::LogoScaleFor(size, kPixelAspect, kFill));
      const auto picture = icon::FitIntoSquare(mark, kPixelAspect, size, kFill);
      std::string error;
      if (!icon::WriteRgbaPng((dir / "dealwise.png").string(), picture, &error)) return Fail(error);
    }
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return 0;
}
