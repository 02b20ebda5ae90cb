#pragma once
#include <windows.h>
#include <functional>

namespace pages {

// Has draw paint the page's whole client area for WM_PAINT, on the screen, or for
// WM_PRINTCLIENT, on the surface that the message hands over.
void PaintClient(HWND page, UINT msg, WPARAM wp,
                 const std::function<void(HDC dc, const RECT& client)>& draw);

} // namespace pages
