// The title screen over the loading display; it also looks for the mouse.
#pragma once

namespace dealwise {

void TitleScreen();
void DetectMouse();

}  // namespace dealwise
