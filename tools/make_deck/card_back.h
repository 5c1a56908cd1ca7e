// The back of every card: a blue lattice inside a white margin, with a
// medallion of the four suits in the middle.
#pragma once

namespace dealwise::deck {

void DrawCardBack();

}  // namespace dealwise::deck
