/*
 * Draws the whole client rectangle for both messages; only the device context differs.
 */
#include "pages/win/PagePaint.h"
#include "framework/PaintDC.h"

namespace pages {

void PaintClient(HWND page, UINT msg, WPARAM wp,
                 const std::function<void(HDC dc, const RECT& client)>& draw) {
    RECT client = {};
    GetClientRect(page, &client);
    if (msg == WM_PAINT) {
        // Validates the painted area: without this, WM_PAINT would keep coming.
        const fw::CPaintDC dc(page);
        draw(dc.GetSafeHdc(), client);
    } else {
        draw(reinterpret_cast<HDC>(wp), client);
    }
}

} // namespace pages
