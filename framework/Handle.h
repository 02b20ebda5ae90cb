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
    explicit OwnedHandle(H handle) : m_hObject(handle) {}
    ~OwnedHandle() { Reset(); }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    OwnedHandle(OwnedHandle&& other) noexcept : m_hObject(other.Release()) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }

    H Get() const { return m_hObject; }
    explicit operator bool() const { return m_hObject != Empty(); }
    H Release() { return std::exchange(m_hObject, Empty()); }
    void Reset(H handle = Empty()) {
        if (m_hObject != Empty())
            Traits::Close(m_hObject);
        m_hObject = handle;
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

    H m_hObject = Empty();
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
    SelectedObject(HDC dc, HGDIOBJ obj) : m_hDC(dc), m_hOld(SelectObject(dc, obj)) {}
    ~SelectedObject() {
        if (m_hOld)
            SelectObject(m_hDC, m_hOld);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    // False when the object could not go in (a bitmap already in another surface, say).
    explicit operator bool() const { return m_hOld != nullptr; }

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

// A palette selected into a DC for the lifetime of this object, as a background palette, with
// the previous one selected back.
class SelectedPalette {
public:
    SelectedPalette(HDC dc, HPALETTE palette)
        : m_hDC(dc), m_hOld(SelectPalette(dc, palette, TRUE)) {}
    ~SelectedPalette() {
        if (m_hOld)
            SelectPalette(m_hDC, m_hOld, TRUE);
    }
    SelectedPalette(const SelectedPalette&) = delete;
    SelectedPalette& operator=(const SelectedPalette&) = delete;

private:
    HDC m_hDC;
    HPALETTE m_hOld;
};

// The DC of a window's client area, or of the screen for none, for the lifetime of this object.
class WindowDc {
public:
    explicit WindowDc(HWND window) : m_hWnd(window), m_hDC(GetDC(window)) {}
    ~WindowDc() {
        if (m_hDC)
            ReleaseDC(m_hWnd, m_hDC);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Get() const { return m_hDC; }
    explicit operator bool() const { return m_hDC != nullptr; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

} // namespace fw
