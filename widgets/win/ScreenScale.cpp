/*
 * Reads the screen's resolution anew on each call and scales lengths by its ratio to 96.
 */
#include "widgets/win/ScreenScale.h"
#include "framework/Handle.h"

namespace widgets {

namespace {

// Across and up and down.
SIZE ScreenDpi() {
    // Kept when there is no screen DC: lengths then stay unscaled.
    SIZE dpi = {USER_DEFAULT_SCREEN_DPI, USER_DEFAULT_SCREEN_DPI};
    const fw::WindowDc screen(nullptr);
    if (screen)
        dpi = {GetDeviceCaps(screen.Get(), LOGPIXELSX), GetDeviceCaps(screen.Get(), LOGPIXELSY)};
    return dpi;
}

} // namespace

SIZE ScaleToScreen(SIZE pixels) {
    const SIZE dpi = ScreenDpi();
    // At 144 dpi, 10 pixels become 15; MulDiv rounds to the nearest.
    return {MulDiv(pixels.cx, dpi.cx, USER_DEFAULT_SCREEN_DPI),
            MulDiv(pixels.cy, dpi.cy, USER_DEFAULT_SCREEN_DPI)};
}

unsigned ScreenPixelsPerInch() {
    return static_cast<unsigned>(ScreenDpi().cy);
}

} // namespace widgets
