#pragma once
#include <windows.h>
#include <memory>
#include "widgets/win/JpegImage.h"

namespace widgets {

// One picture of the program's resources for every page that shows it, handed to the pages by
// the wizard's assembly: decoded when a page first asks for it, once for the run; owns the
// decoded picture.
class CPagePicture {
public:
    explicit CPagePicture(WORD id) : m_nId(id) {}
    CPagePicture(const CPagePicture&) = delete;
    CPagePicture& operator=(const CPagePicture&) = delete;

    // True when the picture can be shown; decodes it on the first call, and a picture that
    // cannot be decoded is not tried again.
    bool Load();
    // The decoded picture, or nullptr when it cannot be decoded.
    const CJpegImage* Image();
    // Stretches the picture's bitmap over the whole rectangle of dc, band by band; false when
    // there is nothing to draw. The bitmap is selected into a surface only while drawing, so that
    // every page that shows it can.
    bool Draw(HDC dc, const RECT& rect);

private:
    WORD m_nId;
    bool m_bMissing = false;
    std::unique_ptr<CJpegImage> m_pImage;
};

} // namespace widgets
