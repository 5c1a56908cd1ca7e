// Small pictures written as rows of characters, one character a pixel, and
// painting them onto the card being drawn.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "card_geometry.h"

namespace dealwise::deck {

using ArtRows = std::span<const std::string_view>;

enum class Turn { Upright, UpsideDown };

// The box the picture covers with its top-left corner at (x, y).
Box ArtBox(int x, int y, ArtRows rows);

// Paints every character other than '.' in one colour; '.' leaves the pixel.
// Upside down, the picture is turned half a circle within its own box.
void PaintMask(int x, int y, ArtRows rows, uint16_t colour, Turn turn = Turn::Upright);

// Paints each character in the colour its letter names, '.' left alone:
// k black, b blue, g green, c cyan, r red, m magenta, n brown, l light gray,
// d dark gray, B light blue, G light green, C light cyan, R light red,
// M light magenta, y yellow, w white.
void PaintArt(int x, int y, ArtRows rows, Turn turn = Turn::Upright);

// Paints the mask upright at (x, y) and upside down where the half turn about
// the card's centre takes it, as the two corners of a card are.
void PaintMaskBothWays(int x, int y, ArtRows rows, uint16_t colour);

// Palette index of an art letter; throws std::invalid_argument for a letter
// that names no colour, so a typo in a picture cannot pass unnoticed.
uint16_t ArtColour(char letter);

// Left halves (each ending in the middle column) made whole: every row gets
// its mirror image after the middle column.
std::vector<std::string> MirroredRows(ArtRows left_halves);

// Views of owned rows, to pass them where ArtRows are expected.
std::vector<std::string_view> RowViews(const std::vector<std::string>& rows);

}  // namespace dealwise::deck
