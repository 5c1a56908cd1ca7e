// What the payoff multiple editor draws: its window contents, the panel over
// the top of the table, and the lines of one entry.
#pragma once

#include <cstdint>
#include <string>

namespace dealwise {

// Everything after the window is open: the cleared table areas, the panel
// with the numbered hands and their multiples, the instructions and the two
// key caps.
void DrawEditorScreen();
void DrawChoicePrompt();
// The chosen number beside the prompt and the line that names the change.
void DrawChangeLine(int16_t item);
void DrawEntryText(const std::string& entry_text);
// After a confirmed entry: the editor's own column repainted, the prompt and
// entry lines erased.
void ShowConfirmedEntry();

}  // namespace dealwise
