#include "pages/win/PageBackground.h"
#include "pages/win/PagePaint.h"

namespace pages {

namespace {
constexpr COLORREF kGroupColour = RGB(251, 253, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
} // namespace

void CPageBackground::Prepare(widgets::CPagePicture& picture) {
    if (!picture.Load())
        return;
    m_bColouring = true;
    m_pPicture = &picture;
}

void CPageBackground::Paint(HWND page, HDC dc, const RECT& r) const {
    // A picture that cannot be drawn now leaves the plain dialog background, as a page without
    // one shows, not whatever lay under the page: the erase was left to this paint.
    if (!m_pPicture->Draw(dc, r)) {
        const auto plain = reinterpret_cast<HBRUSH>(DefWindowProcA(
            page, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(page)));
        FillRect(dc, &r, plain != nullptr ? plain : GetSysColorBrush(COLOR_3DFACE));
    }
}

// Makes the brush on first use and returns the same handle afterwards, so repeated colour requests
// create no further brushes. The member keeps ownership.
HBRUSH CPageBackground::Brush(fw::OwnedBrush& brush, COLORREF colour) {
    if (!brush)
        brush.Reset(CreateSolidBrush(colour));
    return brush.Get();
}

bool CPageBackground::OnMessage(HWND page, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    m_highContrast.OnMessage(page, msg);
    if (m_highContrast.On())
        return false;
    switch (msg) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
        if (m_pPicture == nullptr)
            return false;
        PaintClient(page, msg, wp, [&](HDC dc, const RECT& client) { Paint(page, dc, client); });
        result = 0;
        return true;
    case WM_ERASEBKGND:
        // The picture covers the whole page: erasing first would only flicker.
        if (m_pPicture == nullptr)
            return false;
        result = TRUE;
        return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR: {
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lp));
        if (!m_bColouring || id == 0 || id == m_nEditId)
            return false;
        // The system's text colour for the control, with our background under it.
        DefWindowProcA(page, msg, wp, lp);
        SetBkMode(reinterpret_cast<HDC>(wp), TRANSPARENT);
        result = reinterpret_cast<LRESULT>(id == m_nGroupId ? Brush(m_groupBrush, kGroupColour)
                                                            : Brush(m_whiteBrush, kWhite));
        return true;
    }
    default:
        return false;
    }
}

} // namespace pages
