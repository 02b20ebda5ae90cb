#pragma once
#include <windows.h>
#include <memory>
#include "framework/Handle.h"
#include "widgets/win/JpegImage.h"

// One picture of the program's resources for every page that shows it, handed to the pages by
// the wizard's assembly: decoded when a page first asks for it, and for pages that copy it
// stretched once to the page's size; owns the decoded picture and the stretched copy with its
// surface.
class CPagePicture {
public:
    explicit CPagePicture(WORD id) : m_nId(id) {}
    ~CPagePicture();
    CPagePicture(const CPagePicture&) = delete;
    CPagePicture& operator=(const CPagePicture&) = delete;

    // True when the picture can be shown; decodes it on the first call, and a picture that
    // cannot be decoded is not tried again.
    bool Load();
    // The decoded picture, or nullptr when it cannot be decoded.
    const CJpegImage* Image();
    // Stretches the picture once over a rectangle of the size, unless the copy already has it;
    // the decoded picture then goes, as only the copy is drawn from (another size decodes it
    // again).
    bool Stretch(SIZE size);
    // Copies the picture, stretched over the whole rectangle, onto dc (the stretch made once
    // for each size); false when there is nothing to draw.
    bool Draw(HDC dc, const RECT& rect);

private:
    WORD m_nId;
    bool m_bMissing = false;
    std::unique_ptr<CJpegImage> m_pImage;
    fw::OwnedMemoryDc m_copyDc;
    fw::OwnedBitmap m_copy;
    HGDIOBJ m_previous = nullptr;
    SIZE m_copySize = {0, 0};
};
