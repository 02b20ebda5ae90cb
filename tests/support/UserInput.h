#pragma once
#include <windows.h>

namespace testing_support {

// Moves the mouse onto the middle of the window and clicks there, as a user does.
void ClickOn(HWND window);
// Presses and releases the key, with Alt held when asked, into the window in front, as the
// keyboard does.
void PressKey(WORD key, bool withAlt = false);

} // namespace testing_support
