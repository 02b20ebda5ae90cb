#include "widgets/win/ScreenScale.h"

namespace widgets {

namespace {

// Across and up and down.
SIZE ScreenDpi() {
    SIZE dpi = {USER_DEFAULT_SCREEN_DPI, USER_DEFAULT_SCREEN_DPI};
    if (HDC screen = GetDC(nullptr)) {
        dpi = {GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
        ReleaseDC(nullptr, screen);
    }
    return dpi;
}

} // namespace

SIZE ScaleToScreen(SIZE pixels) {
    const SIZE dpi = ScreenDpi();
    return {MulDiv(pixels.cx, dpi.cx, USER_DEFAULT_SCREEN_DPI),
            MulDiv(pixels.cy, dpi.cy, USER_DEFAULT_SCREEN_DPI)};
}

unsigned ScreenPixelsPerInch() {
    return static_cast<unsigned>(ScreenDpi().cy);
}

} // namespace widgets
