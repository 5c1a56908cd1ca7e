// The payoff multiple editor, opened from the bet prompt.
#pragma once

namespace dealwise {

void EditMultiples();

}  // namespace dealwise
