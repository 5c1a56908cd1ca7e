// Choosing the cards to hold.
#pragma once

namespace dealwise {

void SelectHolds();

}  // namespace dealwise
