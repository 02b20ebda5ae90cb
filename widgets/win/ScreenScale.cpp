/*
 * Scales each axis by the screen's dpi, unchanged when no DC is had.
 */
#include "widgets/win/ScreenScale.h"

namespace widgets {

SIZE ScaleToScreen(SIZE pixels) {
    int dpiX = USER_DEFAULT_SCREEN_DPI;
    int dpiY = USER_DEFAULT_SCREEN_DPI;
    if (HDC screen = GetDC(nullptr)) {
        dpiX = GetDeviceCaps(screen, LOGPIXELSX);
        dpiY = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    // MulDiv rounds to nearest: 15 at 120 dpi gives 18.75, so 19.
    return {MulDiv(pixels.cx, dpiX, USER_DEFAULT_SCREEN_DPI),
            MulDiv(pixels.cy, dpiY, USER_DEFAULT_SCREEN_DPI)};
}

} // namespace widgets
