#include "framework/Wnd.h"
#include <vector>

namespace fw {

std::string GetWindowTextOf(HWND hwnd) {
    int length = GetWindowTextLengthA(hwnd);
    if (length <= 0)
        return std::string();
    // One extra char for the terminating null, which GetWindowTextA counts in its limit.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    int n = GetWindowTextA(hwnd, buffer.data(), length + 1);
    return std::string(buffer.data(), n > 0 ? static_cast<size_t>(n) : 0);
}

void AddStyle(HWND hwnd, DWORD style) {
    if (hwnd != nullptr)
        SetWindowLongPtrA(hwnd, GWL_STYLE, GetWindowLongPtrA(hwnd, GWL_STYLE) | style);
}

std::string CWnd::GetWindowText() const {
    return GetWindowTextOf(m_hWnd);
}

std::string CWnd::GetDlgItemText(int id) const {
    return GetWindowTextOf(GetDlgItem(id));
}

} // namespace fw
