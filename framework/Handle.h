#pragma once
#include <windows.h>
#include <commctrl.h>
#include <utility>

namespace fw {

// Move-only owner of one Win32 handle; Traits::Close releases it exactly once. Traits may
// name its own empty value (static H Empty()); otherwise a null handle is empty.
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
    explicit operator bool() const { return m_h != Empty(); }
    H Release() { return std::exchange(m_h, Empty()); }
    void Reset(H handle = Empty()) {
        if (m_h != Empty())
            Traits::Close(m_h);
        m_h = handle;
    }

private:
    static H Empty() {
        if constexpr (HasEmpty<Traits>(0))
            return Traits::Empty();
        else
            return H();
    }
    template <typename T> static constexpr auto HasEmpty(int) -> decltype(T::Empty(), bool()) {
        return true;
    }
    template <typename T> static constexpr bool HasEmpty(...) { return false; }

    H m_h = Empty();
};

struct KernelFileTraits {
    // CreateFileA answers INVALID_HANDLE_VALUE on failure, never a null handle.
    static HANDLE Empty() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { CloseHandle(h); }
};
struct KernelObjectTraits {
    static void Close(HANDLE h) { CloseHandle(h); }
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
struct GlobalMemoryTraits {
    static void Close(HGLOBAL h) { GlobalFree(h); }
};

using OwnedFile = OwnedHandle<HANDLE, KernelFileTraits>;
// Threads, processes and events: null when there is none.
using OwnedKernelObject = OwnedHandle<HANDLE, KernelObjectTraits>;
using OwnedBrush = OwnedHandle<HBRUSH, GdiObjectTraits>;
using OwnedBitmap = OwnedHandle<HBITMAP, GdiObjectTraits>;
using OwnedPalette = OwnedHandle<HPALETTE, GdiObjectTraits>;
using OwnedModule = OwnedHandle<HMODULE, ModuleTraits>;
using OwnedKey = OwnedHandle<HKEY, RegKeyTraits>;
using OwnedMemoryDc = OwnedHandle<HDC, MemoryDcTraits>;
// A movable memory block; Release it where the system takes it over.
using OwnedGlobalMemory = OwnedHandle<HGLOBAL, GlobalMemoryTraits>;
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
    // False when the object could not go in (a bitmap already in another surface, say).
    explicit operator bool() const { return m_old != nullptr; }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// A palette selected into a DC for the lifetime of this object, as a background palette, with
// the previous one selected back.
class SelectedPalette {
public:
    SelectedPalette(HDC dc, HPALETTE palette) : m_dc(dc), m_old(SelectPalette(dc, palette, TRUE)) {}
    ~SelectedPalette() {
        if (m_old)
            SelectPalette(m_dc, m_old, TRUE);
    }
    SelectedPalette(const SelectedPalette&) = delete;
    SelectedPalette& operator=(const SelectedPalette&) = delete;

private:
    HDC m_dc;
    HPALETTE m_old;
};

// The DC of a window's client area, or of the screen for none, for the lifetime of this object.
class WindowDc {
public:
    explicit WindowDc(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ~WindowDc() {
        if (m_dc)
            ReleaseDC(m_window, m_dc);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Get() const { return m_dc; }
    explicit operator bool() const { return m_dc != nullptr; }

private:
    HWND m_window;
    HDC m_dc;
};

} // namespace fw
