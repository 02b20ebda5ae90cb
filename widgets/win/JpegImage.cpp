/*
 * Copies JPEG bytes into a global memory block, wraps that in a stream and has OLE decode it into
 * an IPicture. Both loads end in LoadFromMemory, which sets m_pPicture as its last step. The
 * getters and Render only read that pointer and report failure while it is empty. Drawing goes
 * through StretchInBands, so one Render call may run the picture object's own Render several
 * times.
 */
#include "widgets/win/JpegImage.h"
#include <olectl.h>
#include <cstring>
#include <utility>
#include "framework/Handle.h"
#include "framework/Resource.h"
#include "widgets/JpegMarkers.h"
#include "widgets/win/DrawInBands.h"

namespace widgets {

CJpegImage::~CJpegImage() = default;

bool CJpegImage::LoadFromResource(WORD id, LPCSTR type) {
    const fw::ResourceData found = fw::FindResourceData(id, type);
    return found && LoadFromMemory(found.bytes, found.size);
}

bool CJpegImage::LoadFromMemory(const void* bytes, DWORD size) {
    if (bytes == nullptr || !IsWholeJpeg(static_cast<const BYTE*>(bytes), size))
        return false;
    // CreateStreamOnHGlobal needs a movable block; the copy also means the caller's bytes need not
    // outlive this call.
    fw::OwnedGlobalMemory block(GlobalAlloc(GMEM_MOVEABLE, size));
    if (!block)
        return false;
    void* copy = GlobalLock(block.Get());
    if (copy == nullptr)
        return false;
    std::memcpy(copy, bytes, size);
    GlobalUnlock(block.Get());
    fw::ComPtr<IStream> stream;
    // TRUE gives the block to the stream, but only on success: until then it stays with its owner
    // here.
    if (CreateStreamOnHGlobal(block.Get(), TRUE, stream.Receive()) != S_OK)
        return false;
    // The stream frees the block when it goes.
    block.Release();
    fw::ComPtr<IPicture> picture;
    const HRESULT hr = OleLoadPicture(stream.Get(), static_cast<LONG>(size), FALSE, IID_IPicture,
                                      reinterpret_cast<void**>(picture.Receive()));
    if (hr != S_OK || !picture)
        return false;
    m_pPicture = std::move(picture);
    return true;
}

HRESULT CJpegImage::GetBitmapHandle(HBITMAP& bitmap) const {
    if (!m_pPicture)
        return E_FAIL;
    OLE_HANDLE handle = 0;
    const HRESULT hr = m_pPicture->get_Handle(&handle);
    // OLE_HANDLE has 32 bits in both builds; a 64-bit handle is its sign extension.
    if (SUCCEEDED(hr))
        bitmap = static_cast<HBITMAP>(LongToHandle(static_cast<LONG>(handle)));
    return hr;
}

HRESULT CJpegImage::GetWidth(LONG& width) const {
    if (!m_pPicture)
        return E_FAIL;
    OLE_XSIZE_HIMETRIC value = 0;
    const HRESULT hr = m_pPicture->get_Width(&value);
    if (SUCCEEDED(hr))
        width = value;
    return hr;
}

HRESULT CJpegImage::GetHeight(LONG& height) const {
    if (!m_pPicture)
        return E_FAIL;
    OLE_YSIZE_HIMETRIC value = 0;
    const HRESULT hr = m_pPicture->get_Height(&value);
    if (SUCCEEDED(hr))
        height = value;
    return hr;
}

bool CJpegImage::Render(HDC dc, const RECT& rect) const {
    LONG width = 0;
    LONG height = 0;
    // Without a picture GetWidth fails, so the lambda below can use m_pPicture unchecked.
    if (dc == nullptr || FAILED(GetWidth(width)) || FAILED(GetHeight(height)))
        return false;
    // The picture's unit has its origin at the bottom and grows upwards: starting at its
    // height and going down draws it upright.
    return StretchInBands(dc, rect, [&] {
        // With a height of 2540 the source runs from 2540 down to 0. Every band passes the whole
        // rectangle and the clip keeps its own rows, so the scale is the same in each.
        return SUCCEEDED(m_pPicture->Render(dc, rect.left, rect.top, rect.right - rect.left,
                                            rect.bottom - rect.top, 0, height, width, -height,
                                            &rect));
    });
}

} // namespace widgets
