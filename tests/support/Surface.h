#pragma once
#include <windows.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>
#include "framework/Handle.h"

namespace testing_support {

// A 32-bit top-down surface in memory, filled with one colour, whose pixels a test reads
// directly after drawing into its device context.
class Surface {
public:
    Surface(int width, int height, COLORREF fill) : m_nWidth(width), m_nHeight(height) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        // A negative height would turn the rows upside down rather than fail.
        if (width > 0 && height > 0)
            m_bitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        m_pBits = static_cast<std::uint32_t*>(bits);
        m_dc.Reset(CreateCompatibleDC(nullptr));
        m_pSelected = std::make_unique<fw::SelectedObject>(m_dc.Get(), m_bitmap.Get());
        const std::uint32_t value =
            (GetRValue(fill) << 16) | (GetGValue(fill) << 8) | GetBValue(fill);
        for (int i = 0; m_pBits != nullptr && i < width * height; ++i)
            m_pBits[i] = value;
    }
    // The bitmap leaves the DC before either is deleted.
    ~Surface() { m_pSelected.reset(); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // False for an empty size or when the system gave no memory for the pixels: nothing may
    // be read then.
    bool Valid() const { return m_pBits != nullptr && m_dc; }
    HDC Dc() const { return m_dc.Get(); }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // The pixel once GDI has finished what was drawn before.
    COLORREF At(int x, int y) const {
        GdiFlush();
        return AtUnflushed(x, y);
    }
    // The pixel as the memory holds it now, without the flush: for reading many pixels after
    // one GdiFlush that follows the last drawing (a flush per pixel is too slow for a page).
    COLORREF AtUnflushed(int x, int y) const {
        const std::uint32_t v = m_pBits[y * m_nWidth + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

private:
    int m_nWidth;
    int m_nHeight;
    std::uint32_t* m_pBits = nullptr;
    fw::OwnedBitmap m_bitmap;
    fw::OwnedMemoryDc m_dc;
    std::unique_ptr<fw::SelectedObject> m_pSelected;
};

// Every pixel of the bitmap, rows from the top; empty when it cannot be read.
inline std::vector<COLORREF> PixelsOf(HBITMAP bitmap) {
    BITMAP size = {};
    if (GetObjectA(bitmap, sizeof size, &size) != sizeof size)
        return {};
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.bmWidth;
    info.bmiHeader.biHeight = -size.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<std::uint32_t> raw(static_cast<std::size_t>(size.bmWidth) * size.bmHeight);
    const fw::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    if (GetDIBits(dc.Get(), bitmap, 0, size.bmHeight, raw.data(), &info, DIB_RGB_COLORS) !=
        size.bmHeight)
        return {};
    std::vector<COLORREF> pixels;
    pixels.reserve(raw.size());
    for (std::uint32_t v : raw)
        pixels.push_back(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
    return pixels;
}

} // namespace testing_support
