#pragma once
#include <windows.h>

namespace fw {

// The paint context of one WM_PAINT: BeginPaint on construction, EndPaint on every way out.
class CPaintDC {
public:
    explicit CPaintDC(HWND hwnd) : m_hWnd(hwnd), m_hDC(BeginPaint(hwnd, &m_ps)) {}
    ~CPaintDC() { EndPaint(m_hWnd, &m_ps); }
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }

private:
    PAINTSTRUCT m_ps = {};
    HWND m_hWnd;
    HDC m_hDC;
};

} // namespace fw
