#pragma once
#include <windows.h>
#include <string>
#include "support/Surface.h"

namespace testing_support {

// Saves what the screen shows of the window (frame included) as <name>.bmp in the screenshots
// folder of the test program's build folder (build/win64/screenshots, build/win32/screenshots),
// for a person to look at; the test command turns it into a PNG. True when written.
bool SaveScreenshot(HWND window, const std::string& name);

// What the screen shows in a rectangle (screen coordinates), read once, for a test to compare
// pixel by pixel; empty (0 x 0) when it cannot be read.
class ScreenPixels {
public:
    explicit ScreenPixels(const RECT& area);

    int Width() const { return m_bRead ? m_pixels.Width() : 0; }
    int Height() const { return m_bRead ? m_pixels.Height() : 0; }
    // x, y from the rectangle's upper left corner.
    COLORREF At(int x, int y) const { return m_pixels.AtUnflushed(x, y); }

private:
    Surface m_pixels;
    bool m_bRead = false;
};

} // namespace testing_support
