// The installed icons: PNG pictures with a transparent background, of the size
// their folder names, showing our logo mark in the shape it has on the screen.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "install_run.h"
#include "support/box.h"

namespace dealwise::test {
namespace {

struct RgbaPicture {
  int width = 0;
  int height = 0;
  bool file_has_alpha = false;
  std::vector<uint8_t> rgba;

  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }
};

std::optional<RgbaPicture> ReadRgbaPng(const fs::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  RgbaPicture picture;
  picture.file_has_alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

// The extent of the pixels that are at least half covered.
std::optional<Box> CoveredBox(const RgbaPicture& p) {
  Box box;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (p.Alpha(x, y) >= 128) box.Take(x, y);
    }
  }
  if (box.x2 < box.x1) return std::nullopt;
  return box;
}

bool IsColour(const uint8_t* px, uint8_t r, uint8_t g, uint8_t b) {
  return px[0] == r && px[1] == g && px[2] == b && px[3] == 255;
}

// The mark is 12 x 16 units, drawn on pixels 480/350 times as tall as wide.
constexpr double kMarkWide = 12, kMarkHigh = 16;
constexpr double kShownShape = kMarkHigh / kMarkWide * 480.0 / 350.0;

class IconTest : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { tree_ = new InstalledTree; }
  static void TearDownTestSuite() {
    delete tree_;
    tree_ = nullptr;
  }
  static InstalledTree* tree_;
};

InstalledTree* IconTest::tree_ = nullptr;

TEST_P(IconTest, ShowsTheMarkOnATransparentSquare) {
  ASSERT_EQ(tree_->status(), 0) << tree_->log();
  const int size = GetParam();
  const auto icon = ReadRgbaPng(tree_->Icon(size));
  ASSERT_TRUE(icon) << tree_->Icon(size) << " is not a readable PNG";
  ASSERT_EQ(icon->width, size);
  ASSERT_EQ(icon->height, size);
  EXPECT_TRUE(icon->file_has_alpha);
  for (int corner : {0, size - 1}) {
    EXPECT_EQ(icon->Alpha(corner, 0), 0);
    EXPECT_EQ(icon->Alpha(corner, size - 1), 0);
  }

  // Centred, nearly filling the icon's height, in the shape the screen shows.
  const auto box = CoveredBox(*icon);
  ASSERT_TRUE(box) << "the icon is empty";
  EXPECT_LE(std::abs(box->x1 - (size - 1 - box->x2)), 1);
  EXPECT_LE(std::abs(box->y1 - (size - 1 - box->y2)), 1);
  EXPECT_GE(box->height(), 0.85 * size);
  const double shape = static_cast<double>(box->height()) / box->width();
  EXPECT_NEAR(shape, kShownShape, 0.12) << box->width() << " x " << box->height();

  // Yellow lines, a red body, and three open triangles. A point of the mark
  // in units (a, b) lies at this icon pixel:
  const auto at = [&](double a, double b) {
    return icon->At(box->x1 + static_cast<int>(a / kMarkWide * box->width()),
                    box->y1 + static_cast<int>(b / kMarkHigh * box->height()));
  };
  int yellow = 0;
  for (int i = 0; i < size * size; ++i) yellow += IsColour(&icon->rgba[i * 4], 255, 255, 85);
  EXPECT_GT(yellow, size) << "no yellow outline";
  const uint8_t* body = at(1.5, 8);
  EXPECT_TRUE(IsColour(body, 170, 0, 0))
      << int(body[0]) << "," << int(body[1]) << "," << int(body[2]) << "," << int(body[3]);
  // The triangles' centres show the background.
  const struct { double a, b; } holes[] = {{13.0 / 3, 13.0 / 3}, {13.0 / 3, 35.0 / 3}, {8, 8}};
  for (const auto& hole : holes) {
    EXPECT_LT(at(hole.a, hole.b)[3], 128) << "closed at " << hole.a << "," << hole.b;
  }
}

INSTANTIATE_TEST_SUITE_P(EverySize, IconTest, ::testing::ValuesIn(IconSizes()),
                         [](const auto& param_info) { return IconFolder(param_info.param); });

// The icon maker refuses what it cannot do, with a message and status 1.
TEST(MakeIcon, RefusesBadSizesAndUnwritableFolders) {
  TempDir dir;
  WriteFileBytes(dir.File("a-file"), "x");
  const struct {
    std::string args;
    int status;
  } runs[] = {
      {ShellQuote(dir.File("ok")) + " 16", 0},     {ShellQuote(dir.File("ok")) + " 15", 1},
      {ShellQuote(dir.File("ok")) + " 64x", 1},    {"", 1},
      {ShellQuote(dir.File("a-file")) + " 32", 1},
  };
  for (const auto& run : runs) {
    EXPECT_EQ(RunShell(ShellQuote(DEALWISE_MAKE_ICON) + " " + run.args + " 2> /dev/null"),
              run.status)
        << run.args;
  }
  const auto small = ReadRgbaPng(dir.path() / "ok" / "16x16" / "apps" / "dealwise.png");
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width, 16);
  EXPECT_FALSE(fs::exists(dir.path() / "ok" / "15x15"));
}

}  // namespace
}  // namespace dealwise::test
