#include "widgets/win/PagePicture.h"

CPagePicture::~CPagePicture() {
    // A bitmap still selected into a surface cannot be deleted.
    if (m_copy)
        SelectObject(m_copyDc.Get(), m_previous);
}

bool CPagePicture::Load() {
    return m_copy || Image() != nullptr;
}

const CJpegImage* CPagePicture::Image() {
    if (!m_pImage && !m_bMissing) {
        auto image = std::make_unique<CJpegImage>();
        if (image->LoadFromResource(m_nId, kJpegResourceType))
            m_pImage = std::move(image);
        else
            m_bMissing = true;
    }
    return m_pImage.get();
}

bool CPagePicture::Stretch(SIZE size) {
    if (size.cx <= 0 || size.cy <= 0)
        return false;
    if (m_copy && m_copySize.cx == size.cx && m_copySize.cy == size.cy)
        return true;
    const CJpegImage* image = Image();
    HBITMAP source = nullptr;
    if (image == nullptr || FAILED(image->GetBitmapHandle(source)) || source == nullptr)
        return false;
    // The bitmap's own pixels, not the picture's size in hundredths of a millimetre: Wine
    // reports that as at 96 dpi whatever the screen's resolution, which can reach past the
    // bitmap.
    BITMAP info = {};
    if (GetObjectA(source, sizeof info, &info) != sizeof info)
        return false;
    if (!m_copyDc)
        m_copyDc.Reset(CreateCompatibleDC(nullptr));
    HDC screen = GetDC(nullptr);
    fw::OwnedBitmap copy(CreateCompatibleBitmap(screen, size.cx, size.cy));
    ReleaseDC(nullptr, screen);
    if (!m_copyDc || !copy)
        return false;
    {
        const fw::OwnedMemoryDc sourceDc(CreateCompatibleDC(nullptr));
        if (!sourceDc)
            return false;
        const fw::SelectedObject selected(sourceDc.Get(), source);
        if (!selected)
            return false;
        // The copy the pages draw from stays in its surface; the one it replaces leaves first.
        if (m_copy)
            SelectObject(m_copyDc.Get(), m_previous);
        m_previous = SelectObject(m_copyDc.Get(), copy.Get());
        // The default stretch mode ANDs the dropped rows into their neighbours: dark stripes
        // in the fade.
        SetStretchBltMode(m_copyDc.Get(), COLORONCOLOR);
        StretchBlt(m_copyDc.Get(), 0, 0, size.cx, size.cy, sourceDc.Get(), 0, 0, info.bmWidth,
                   info.bmHeight, SRCCOPY);
    }
    m_copy = std::move(copy);
    m_copySize = size;
    m_pImage.reset();
    return true;
}

bool CPagePicture::Draw(HDC dc, const RECT& rect) {
    const SIZE size = {rect.right - rect.left, rect.bottom - rect.top};
    if (!Stretch(size))
        return false;
    return BitBlt(dc, rect.left, rect.top, size.cx, size.cy, m_copyDc.Get(), 0, 0, SRCCOPY) !=
           FALSE;
}
