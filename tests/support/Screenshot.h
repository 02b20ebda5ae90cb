#pragma once
#include <windows.h>
#include <string>

namespace testing_support {

// Saves what the screen shows of the window (frame included) as build/screenshots/<name>.bmp,
// for a person to look at; the test command turns it into a PNG. True when written.
bool SaveScreenshot(HWND window, const std::string& name);

} // namespace testing_support
