#pragma once
#include <windows.h>
#include <ocidl.h>
#include "framework/ComPtr.h"

namespace widgets {

// The resource type under which the program keeps its JPEG pictures.
constexpr char kJpegResourceType[] = "JPG";

// One page picture, a JPEG from the program's resources or from memory, decoded by the
// system's picture object, which it owns: hands out the bitmap and the natural size (in
// hundredths of a millimetre) or draws the whole picture stretched into a rectangle.
class CJpegImage {
public:
    CJpegImage() = default;
    virtual ~CJpegImage();
    CJpegImage(const CJpegImage&) = delete;
    CJpegImage& operator=(const CJpegImage&) = delete;

    // A load that fails leaves the object as it was; one that succeeds into a loaded object
    // replaces the earlier picture (and with it the bitmap handed out before).
    bool LoadFromResource(WORD id, LPCSTR type);
    bool LoadFromMemory(const void* bytes, DWORD size);

    // E_FAIL without a picture; otherwise the picture object's answer, the value written
    // only on success. The bitmap stays the picture object's.
    HRESULT GetBitmapHandle(HBITMAP& bitmap) const;
    HRESULT GetWidth(LONG& width) const;
    HRESULT GetHeight(LONG& height) const;

    // Draws the whole picture stretched over the rectangle, band by band.
    bool Render(HDC dc, const RECT& rect) const;

private:
    fw::ComPtr<IPicture> m_pPicture;
};

} // namespace widgets
