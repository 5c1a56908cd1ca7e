// Saved rectangles: the size rule with its one-block limit, the planar byte
// layout, and putting images back, clipped.
#include <cstdint>
#include <vector>

#include "graph_fixture.h"

namespace dealwise::test {
namespace {

using ImageTest = GraphTest;

TEST_F(ImageTest, SizeRuleAndItsLimit) {
  struct Case {
    int16_t x1, y1, x2, y2;
    uint16_t size;
  };
  for (const Case c : {
           Case{0, 0, 0, 0, 10},            // 1 x 1: one byte in each plane
           Case{0, 0, 7, 0, 10},            // 8 wide still fits one byte
           Case{0, 0, 8, 0, 14},            // 9 wide needs two
           Case{0, 0, 11, 15, 134},         // the pointer's save area
           Case{100, 200, 180, 280, 3570},  // a card
           Case{180, 280, 100, 200, 3570},  // the same, corners swapped
           Case{0, 0, 639, 203, 65286},     // 204 full rows: 65280 pixel bytes
           Case{0, 0, 639, 204, 65535},     // 205 full rows: 65600, too big
           Case{0, 0, 639, 349, 65535},     // the whole screen
           // 65528 pixel bytes is the largest that fits; 65532 does not.
           Case{-32768, 0, 32759, 1, 65534},
           Case{0, 0, 1015, 128, 65535},
           Case{0, 0, 1015, 127, 65030},
       }) {
    EXPECT_EQ(ImageSize(c.x1, c.y1, c.x2, c.y2), c.size)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(ImageTest, ByteLayoutOfASmallImage) {
  // A 10 x 2 image at (100, 50).
  PutPixel(100, 50, 15);  // 1111
  PutPixel(101, 50, 1);   // 0001
  PutPixel(109, 50, 8);   // 1000
  PutPixel(100, 51, 6);   // 0110
  PutPixel(108, 51, 5);   // 0101
  std::vector<uint8_t> image(ImageSize(100, 50, 109, 51) + 4, 0xEE);
  ASSERT_EQ(image.size(), 22u + 4u);
  GetImage(100, 50, 109, 51, image.data());
  const std::vector<uint8_t> expected = {
      0x09, 0x00, 0x01, 0x00,  // width - 1, height - 1
      // row 0: planes 3, 2, 1, 0, two bytes each
      0x80, 0x40, 0x80, 0x00, 0x80, 0x00, 0xC0, 0x00,
      // row 1
      0x00, 0x00, 0x80, 0x80, 0x80, 0x00, 0x00, 0x80, 0x00, 0x00,  // trailer
      0xEE, 0xEE, 0xEE, 0xEE,                                      // past the image: untouched
  };
  EXPECT_EQ(image, expected);
}

TEST_F(ImageTest, PaddingBitsAreZeroAndOffScreenPixelsReadZero) {
  SetFillStyle(SolidFill, White);
  Bar(0, 0, 639, 349);
  // 81 wide: the 11th byte of each slice holds pixel 80 only. The rectangle
  // starts 2 pixels left of and 1 above the screen.
  std::vector<uint8_t> image(ImageSize(-2, -1, 78, 2));
  ASSERT_EQ(image.size(), 6u + 4u * 4u * 11u);
  GetImage(-2, -1, 78, 2, image.data());
  for (int row = 0; row < 4; ++row) {
    for (int plane = 0; plane < 4; ++plane) {
      const uint8_t* slice = image.data() + 4 + (row * 4 + plane) * 11;
      if (row == 0) {
        for (int i = 0; i < 11; ++i) EXPECT_EQ(slice[i], 0) << row << " " << i;
        continue;
      }
      EXPECT_EQ(slice[0], 0x3F) << row;  // pixels 0 and 1 lie at x -2 and -1
      for (int i = 1; i < 10; ++i) EXPECT_EQ(slice[i], 0xFF) << row << " " << i;
      EXPECT_EQ(slice[10], 0x80) << row;
    }
  }
  EXPECT_EQ(image[image.size() - 2], 0);
  EXPECT_EQ(image[image.size() - 1], 0);
}

TEST_F(ImageTest, TooBigARectangleIsNotSaved) {
  std::vector<uint8_t> buffer(64, 0xEE);
  GetImage(0, 0, 639, 349, buffer.data());
  EXPECT_EQ(buffer, std::vector<uint8_t>(64, 0xEE));
}

// Paints every colour in a recognisable arrangement over the given box.
void PaintTestCard(int16_t left, int16_t top, int16_t width, int16_t height) {
  for (int16_t y = 0; y < height; ++y) {
    for (int16_t x = 0; x < width; ++x) {
      PutPixel(static_cast<int16_t>(left + x), static_cast<int16_t>(top + y),
               static_cast<uint16_t>((x * 7 + y * 3 + x * y) % 16));
    }
  }
}

std::vector<uint8_t> Save(int16_t left, int16_t top, int16_t width, int16_t height) {
  const auto right = static_cast<int16_t>(left + width - 1);
  const auto bottom = static_cast<int16_t>(top + height - 1);
  std::vector<uint8_t> image(ImageSize(left, top, right, bottom));
  GetImage(left, top, right, bottom, image.data());
  return image;
}

TEST_F(ImageTest, RoundTripPutsEveryPixelBack) {
  PaintTestCard(40, 30, 81, 81);
  const std::vector<uint8_t> card = Save(40, 30, 81, 81);
  ASSERT_EQ(card.size(), 3570u);
  const auto original = Snapshot();
  platform::ResetGraphicsKernel();
  PutImage(300, 200, card.data(), CopyPut);
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      const bool inside = x >= 300 && x <= 380 && y >= 200 && y <= 280;
      const uint8_t want =
          inside ? original.pixels[(y - 170) * platform::kScreenWidth + (x - 260)] : 0;
      ASSERT_EQ(Pixel(x, y), want) << x << "," << y;
    }
  }
}

TEST_F(ImageTest, PutImageDrawsOnlyItsOnScreenPart) {
  PaintTestCard(0, 0, 20, 20);
  const std::vector<uint8_t> image = Save(0, 0, 20, 20);
  const auto source = Snapshot();
  for (const Pos& at : {Pos{-5, -7}, Pos{630, 340}, Pos{-100, -100}, Pos{32000, 0},
                        Pos{-32768, 340}, Pos{300, -19}}) {
    platform::ResetGraphicsKernel();
    SetFillStyle(SolidFill, White);
    Bar(0, 0, 639, 349);
    PutImage(at.first, at.second, image.data(), CopyPut);
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        const int ix = x - at.first;
        const int iy = y - at.second;
        const bool inside = ix >= 0 && ix < 20 && iy >= 0 && iy < 20;
        const uint8_t want = inside ? source.pixels[iy * platform::kScreenWidth + ix] : White;
        ASSERT_EQ(Pixel(x, y), want) << at.first << "," << at.second << ": " << x << "," << y;
      }
    }
  }
}

TEST_F(ImageTest, OnlyCopyModeDraws) {
  PaintTestCard(0, 0, 8, 8);
  const std::vector<uint8_t> image = Save(0, 0, 8, 8);
  platform::ResetGraphicsKernel();
  PutImage(100, 100, image.data(), 1);
  EXPECT_TRUE(PixelsNot(Black).empty());
}

}  // namespace
}  // namespace dealwise::test
