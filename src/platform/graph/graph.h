// The graphics kernel: a 640 x 350 surface of palette indices 0..15 with the
// drawing operations the game was written against, under their own names.
// Pure C++: no window, no clock. The backends read the surface through Screen().
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace dealwise {

// Driver, mode and results as the game hands them to InitGraph.
inline constexpr int16_t EGA = 3;
inline constexpr int16_t EGAHi = 1;
inline constexpr int16_t grOk = 0;
inline constexpr int16_t grNotDetected = -2;

// Palette indices of the 16-colour mode.
inline constexpr int16_t Black = 0;
inline constexpr int16_t Blue = 1;
inline constexpr int16_t Green = 2;
inline constexpr int16_t Cyan = 3;
inline constexpr int16_t Red = 4;
inline constexpr int16_t Magenta = 5;
inline constexpr int16_t Brown = 6;
inline constexpr int16_t LightGray = 7;
inline constexpr int16_t DarkGray = 8;
inline constexpr int16_t LightBlue = 9;
inline constexpr int16_t LightGreen = 10;
inline constexpr int16_t LightCyan = 11;
inline constexpr int16_t LightRed = 12;
inline constexpr int16_t LightMagenta = 13;
inline constexpr int16_t Yellow = 14;
inline constexpr int16_t White = 15;

// Line styles and widths.
inline constexpr uint16_t SolidLn = 0;
inline constexpr uint16_t NormWidth = 1;

// Fill styles: 0 fills with colour 0, 1 solid, 12 the user pattern.
inline constexpr uint16_t EmptyFill = 0;
inline constexpr uint16_t SolidFill = 1;
inline constexpr uint16_t UserFill = 12;

// Fonts, direction and justification.
inline constexpr uint16_t DefaultFont = 0;
inline constexpr uint16_t SmallFont = 2;
inline constexpr uint16_t HorizDir = 0;
inline constexpr uint16_t LeftText = 0;
inline constexpr uint16_t CenterText = 1;
inline constexpr uint16_t RightText = 2;
inline constexpr uint16_t BottomText = 0;
inline constexpr uint16_t TopText = 2;

// PutImage mode.
inline constexpr uint16_t CopyPut = 0;

using FillPatternType = std::array<uint8_t, 8>;

struct TextSettingsType {
  uint16_t Font;
  uint16_t Direction;
  uint16_t CharSize;
  uint16_t Horiz;
  uint16_t Vert;
};

// The built-in driver and font the game registers before entering graphics.
struct BgiImage {
  const char* name;
};
extern const BgiImage EgaVgaDriverImage;           // "EGA/VGA"
extern const BgiImage SmallFontImage;              // "Small"
int16_t RegisterBGIdriver(const BgiImage& image);  // >= 0 when accepted
int16_t RegisterBGIfont(const BgiImage& image);    // >= 0 when accepted

// Mode switching lives with the backends (see platform/video.h):
// InitGraph, GraphResult, CloseGraph.
int16_t GetMaxX();  // 639
int16_t GetMaxY();  // 349

void SetColor(int16_t colour);
int16_t GetColor();
void SetLineStyle(uint16_t style, uint16_t pattern, uint16_t thickness);
void MoveTo(int16_t x, int16_t y);
// Draws from the current position to (x, y), both ends included, and moves there.
void LineTo(int16_t x, int16_t y);
void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

void SetFillStyle(uint16_t pattern, uint16_t colour);
void SetFillPattern(const FillPatternType& pattern, uint16_t colour);
// Fills the rectangle, both corners included, with the current fill; no outline.
void Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Fills every pixel 4-connected to the seed that is not of the border colour.
void FloodFill(int16_t x, int16_t y, uint16_t border);

void PutPixel(int16_t x, int16_t y, uint16_t colour);
uint16_t GetPixel(int16_t x, int16_t y);

// 6 + 4 * h * ((w + 7) div 8) bytes, or 65535 when that is past one block.
uint16_t ImageSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Writes exactly ImageSize bytes: width-1, height-1 (16-bit little-endian),
// then per row the planes 3, 2, 1, 0, bit 7 leftmost, padding bits 0, then
// 2 bytes of 0. Pixels off the screen read as 0. Writes nothing at all when
// ImageSize is 65535.
void GetImage(int16_t x1, int16_t y1, int16_t x2, int16_t y2, void* bitmap);
// CopyPut only (other modes draw nothing); the part off the screen is cut off.
void PutImage(int16_t x, int16_t y, const void* bitmap, uint16_t op);

void SetTextStyle(uint16_t font, uint16_t direction, uint16_t charsize);
void GetTextSettings(TextSettingsType& settings);
void SetTextJustify(uint16_t horiz, uint16_t vert);
int16_t TextWidth(const std::string& text);
int16_t TextHeight(const std::string& text);
// The point is the text box's left edge, middle (x - width / 2) or right end
// (x - width); its top row, middle (y - height / 2) or bottom (y - height).
// Only horizontal text is drawn, in the current colour, with no background.
void OutTextXY(int16_t x, int16_t y, const std::string& text);

}  // namespace dealwise

namespace dealwise::platform {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 350;

struct ScreenBuffer {
  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels{};  // row-major, palette indices
  uint64_t generation = 0;  // changes whenever a pixel may have changed
};

// The kernel's surface, read by the backends to present it and by tests.
const ScreenBuffer& Screen();

// Puts every drawing setting back to its start value and clears the surface to
// colour 0 (what entering the mode does).
void ResetGraphicsKernel();

}  // namespace dealwise::platform
