#pragma once
#include <windows.h>
#include <commctrl.h>
#include <utility>

namespace fw {

// Move-only owner of one Win32 handle; Traits::Close releases it exactly once.
template <typename H, typename Traits> class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(H handle) : m_h(handle) {}
    ~OwnedHandle() { Reset(); }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    OwnedHandle(OwnedHandle&& other) noexcept : m_h(other.Release()) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }

    H Get() const { return m_h; }
    explicit operator bool() const { return m_h != H(); }
    H Release() { return std::exchange(m_h, H()); }
    void Reset(H handle = H()) {
        if (m_h != H())
            Traits::Close(m_h);
        m_h = handle;
    }

private:
    H m_h = H();
};

struct GdiObjectTraits {
    static void Close(HGDIOBJ h) { DeleteObject(h); }
};
struct ModuleTraits {
    static void Close(HMODULE h) { FreeLibrary(h); }
};
struct RegKeyTraits {
    static void Close(HKEY h) { RegCloseKey(h); }
};
struct ImageListTraits {
    static void Close(HIMAGELIST h) { ImageList_Destroy(h); }
};
struct MemoryDcTraits {
    static void Close(HDC h) { DeleteDC(h); }
};

using OwnedBrush = OwnedHandle<HBRUSH, GdiObjectTraits>;
using OwnedBitmap = OwnedHandle<HBITMAP, GdiObjectTraits>;
using OwnedPalette = OwnedHandle<HPALETTE, GdiObjectTraits>;
using OwnedFont = OwnedHandle<HFONT, GdiObjectTraits>;
using OwnedModule = OwnedHandle<HMODULE, ModuleTraits>;
using OwnedKey = OwnedHandle<HKEY, RegKeyTraits>;
using OwnedMemoryDc = OwnedHandle<HDC, MemoryDcTraits>;
using OwnedImageList = OwnedHandle<HIMAGELIST, ImageListTraits>;

// Selects an object into a DC for the lifetime of this object and selects the
// previous one back, so that no owned object is deleted while still selected.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ obj) : m_dc(dc), m_old(SelectObject(dc, obj)) {}
    ~SelectedObject() {
        if (m_old)
            SelectObject(m_dc, m_old);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

} // namespace fw
