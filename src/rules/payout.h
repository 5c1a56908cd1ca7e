// Naming the evaluated hand, and paying the final one.
#pragma once

namespace dealwise {

void SetResultText();
void PayOut();

}  // namespace dealwise
