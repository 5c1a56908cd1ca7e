// The help window: ten lines of the help text at a time, paging, printing.
#pragma once

namespace dealwise {

void ShowHelp();

}  // namespace dealwise
