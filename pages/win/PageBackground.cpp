#include "pages/win/PageBackground.h"
#include "framework/PaintDC.h"

namespace {
constexpr COLORREF kGroupColour = RGB(251, 253, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
} // namespace

void CPageBackground::Prepare(const CJpegImage& picture) {
    HBITMAP bitmap = nullptr;
    if (FAILED(picture.GetBitmapHandle(bitmap)) || bitmap == nullptr)
        return;
    m_bColouring = true;
    m_memoryDc.Reset(CreateCompatibleDC(nullptr));
    if (!m_memoryDc)
        return;
    // The bitmap's own pixels, not the picture's size in hundredths of a millimetre: Wine
    // reports that as at 96 dpi whatever the screen's resolution, which can reach past the
    // bitmap.
    BITMAP info = {};
    if (GetObjectA(bitmap, sizeof info, &info) != sizeof info)
        return;
    m_bitmapSize = {info.bmWidth, info.bmHeight};
    m_bitmap = bitmap;
}

void CPageBackground::Paint(HWND page, HDC dc) const {
    if (m_bitmap == nullptr)
        return;
    // Selected only while drawing: a bitmap can be in one surface at a time, and a page that
    // shows the same picture has its own.
    const fw::SelectedObject selected(m_memoryDc.Get(), m_bitmap);
    if (!selected)
        return;
    RECT r = {};
    GetClientRect(page, &r);
    // The default stretch mode ANDs the dropped rows into their neighbours: dark stripes in
    // the fade.
    const int mode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, m_memoryDc.Get(), 0, 0,
               m_bitmapSize.cx, m_bitmapSize.cy, SRCCOPY);
    if (mode != 0)
        SetStretchBltMode(dc, mode);
}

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
        if (m_bitmap == nullptr)
            return false;
        {
            fw::CPaintDC dc(page);
            Paint(page, dc.GetSafeHdc());
        }
        result = 0;
        return true;
    case WM_PRINTCLIENT:
        if (m_bitmap == nullptr)
            return false;
        Paint(page, reinterpret_cast<HDC>(wp));
        result = 0;
        return true;
    case WM_ERASEBKGND:
        // The picture covers the whole page: erasing first would only flicker.
        if (m_bitmap == nullptr)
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
