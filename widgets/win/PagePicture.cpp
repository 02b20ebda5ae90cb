#include "widgets/win/PagePicture.h"
#include "framework/Handle.h"
#include "widgets/win/DrawInBands.h"

namespace widgets {

bool CPagePicture::Load() {
    return Image() != nullptr;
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

bool CPagePicture::Draw(HDC dc, const RECT& rect) {
    const CJpegImage* image = Image();
    HBITMAP bitmap = nullptr;
    if (image == nullptr || FAILED(image->GetBitmapHandle(bitmap)) || bitmap == nullptr)
        return false;
    // The bitmap's own pixels, not the picture's size in hundredths of a millimetre: Wine
    // reports that as at 96 dpi whatever the screen's resolution, which can reach past the
    // bitmap.
    BITMAP info = {};
    if (GetObjectA(bitmap, sizeof info, &info) != sizeof info)
        return false;
    const fw::OwnedMemoryDc source(CreateCompatibleDC(nullptr));
    if (!source)
        return false;
    const fw::SelectedObject selected(source.Get(), bitmap);
    if (!selected)
        return false;
    return StretchInBands(dc, rect, [&] {
        return StretchBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                          source.Get(), 0, 0, info.bmWidth, info.bmHeight, SRCCOPY) != FALSE;
    });
}

} // namespace widgets
