#include "widgets/win/DrawInBands.h"
#include <algorithm>

namespace widgets {

bool DrawInBands(HDC dc, const RECT& rect, const std::function<bool()>& draw) {
    // An empty rectangle is the drawing's own business, as it was without bands.
    if (IsRectEmpty(&rect))
        return draw();
    RECT visible = rect;
    RECT box = {};
    const int clip = GetClipBox(dc, &box);
    if (clip == NULLREGION)
        return true;
    // A surface that reports no clip box shows all of the rectangle.
    if (clip != ERROR && !IntersectRect(&visible, &box, &rect))
        return true;
    for (LONG top = visible.top; top < visible.bottom; top += kBandRows) {
        const int saved = SaveDC(dc);
        if (saved == 0)
            return false;
        const LONG bottom = std::min(top + kBandRows, visible.bottom);
        const bool drawn =
            IntersectClipRect(dc, visible.left, top, visible.right, bottom) != ERROR && draw();
        RestoreDC(dc, saved);
        if (!drawn)
            return false;
    }
    return true;
}

bool StretchInBands(HDC dc, const RECT& rect, const std::function<bool()>& stretch) {
    const int mode = SetStretchBltMode(dc, COLORONCOLOR);
    const bool drawn = DrawInBands(dc, rect, stretch);
    if (mode != 0)
        SetStretchBltMode(dc, mode);
    return drawn;
}

} // namespace widgets
