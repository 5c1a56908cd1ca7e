// The blank card every picture starts from: a 1-pixel black edge with rounded
// corners around a face of one colour; and the plain edges drawn inside it.
#pragma once

#include <cstdint>

namespace dealwise::deck {

// The card image is put with copy mode, so the few pixels outside the rounded
// corners replace whatever lies beneath: the light blue table, the blue card
// wells of the gray look, or another card in the fans of the loading and
// title screens. Dark gray sits quietly on all of them, like a softened corner
// of the black edge, where the table's colour would speckle the fanned cards.
inline constexpr uint16_t kCornerOutsideColour = 8;

void DrawCardBlank(uint16_t face_colour);

// A 1-pixel rectangle edge in card coordinates, corners included.
void DrawRectangleEdge(int x1, int y1, int x2, int y2, uint16_t colour);

}  // namespace dealwise::deck
