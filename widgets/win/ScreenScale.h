#pragma once
#include <windows.h>

namespace widgets {

// A length that the layout gives in pixels for the classic 96 pixels per inch, at the screen's
// resolution, on each axis: the program declares itself aware of the resolution, so the system
// no longer stretches its windows, and such lengths must grow with the dialog units around them.
SIZE ScaleToScreen(SIZE pixels);
// The screen's pixels per inch, up and down.
unsigned ScreenPixelsPerInch();

} // namespace widgets
