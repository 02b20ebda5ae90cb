#include "framework/SubclassWnd.h"
#include "framework/RunGuard.h"
#include <commctrl.h>

namespace fw {

CSubclassWnd::~CSubclassWnd() {
    // The window may outlive its view, as a control outlives the page object that made it.
    if (m_hWnd != nullptr && IsWindow(m_hWnd))
        RemoveWindowSubclass(m_hWnd, &CSubclassWnd::HookProc, HookId());
}

bool CSubclassWnd::SubclassWindow(HWND hwnd) {
    if (hwnd == nullptr || m_hWnd != nullptr)
        return false;
    if (!SetWindowSubclass(hwnd, &CSubclassWnd::HookProc, HookId(),
                           reinterpret_cast<DWORD_PTR>(this)))
        return false;
    Attach(hwnd);
    return true;
}

bool CSubclassWnd::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

LRESULT CSubclassWnd::Default(UINT msg, WPARAM wp, LPARAM lp) const {
    return DefSubclassProc(m_hWnd, msg, wp, lp);
}

LRESULT CALLBACK CSubclassWnd::HookProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                        DWORD_PTR self) {
    CSubclassWnd* view = reinterpret_cast<CSubclassWnd*>(self);
    LRESULT result = 0;
    bool handled = false;
    // After a handler was cut short no handler runs again.
    RunGuarded([&] { handled = view->OnMessage(msg, wp, lp, result); });
    if (!handled)
        result = DefSubclassProc(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, &CSubclassWnd::HookProc, view->HookId());
        view->Detach();
    }
    return result;
}

} // namespace fw
