#pragma once
#include <windows.h>
#include <string>

namespace testing_support {

// Saves what the screen shows of the window (frame included) as <name>.bmp in the screenshots
// folder of the test program's build folder (build/win64/screenshots, build/win32/screenshots),
// for a person to look at; the test command turns it into a PNG. True when written.
bool SaveScreenshot(HWND window, const std::string& name);

} // namespace testing_support
