#include "widgets/win/RtfText.h"
#include "framework/Resource.h"
#include "widgets/RtfDocument.h"
#include "widgets/RtfStreamCookie.h"
#include <richedit.h>

namespace widgets {

namespace {

constexpr char kDocumentType[] = "RTF";
// Child, visible, multi-line, read-only: no border, scroll bars or tab stop.
constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY;

void SetSelection(const fw::CWnd& control, LONG start, LONG end) {
    CHARRANGE range = {start, end};
    control.SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

// The bytes of the document resource, which stay the module's; false when there are none.
bool FindDocument(UINT id, RtfStreamCookie& cookie) {
    const fw::ResourceData found = fw::FindResourceData(id, kDocumentType);
    if (!found)
        return false;
    cookie.data = static_cast<const std::uint8_t*>(found.bytes);
    cookie.size = found.size;
    cookie.position = 0;
    return true;
}

} // namespace

bool CRtfText::Create(fw::CWnd* parent, const RECT& rect, UINT id) {
    if (parent == nullptr || m_hWnd != nullptr)
        return false;
    HWND parentWnd = parent->GetSafeHwnd();
    HWND hwnd = CreateWindowExA(
        WS_EX_TRANSPARENT, RICHEDIT_CLASSA, "", kStyle, rect.left, rect.top, rect.right - rect.left,
        rect.bottom - rect.top, parentWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parentWnd, GWLP_HINSTANCE)), nullptr);
    if (hwnd == nullptr)
        return false;
    if (!SubclassWindow(hwnd)) {
        DestroyWindow(hwnd);
        return false;
    }
    return true;
}

bool CRtfText::LoadRtf(UINT id) {
    if (id == 0 || m_hWnd == nullptr)
        return false;
    bool loaded = false;
    RtfStreamCookie cookie;
    if (FindDocument(id, cookie) && IsWholeRtfDocument(cookie.data, cookie.size)) {
        EDITSTREAM stream = {};
        stream.dwCookie = reinterpret_cast<DWORD_PTR>(&cookie);
        stream.pfnCallback = &CRtfText::StreamInCallback;
        loaded = SendMessage(EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream)) > 0;
    }
    if (loaded)
        m_nDocumentId = id;
    if (m_bSystemColours)
        TakeSystemColours();
    SetSelection(*this, -1, -1);
    return loaded;
}

void CRtfText::UseSystemColours(bool on) {
    if (m_hWnd == nullptr || on == m_bSystemColours)
        return;
    m_bSystemColours = on;
    if (on)
        TakeSystemColours();
    else if (m_nDocumentId != 0)
        LoadRtf(m_nDocumentId);
}

void CRtfText::TakeSystemColours() const {
    // The documents fix their text colour, which a dark scheme's background would swallow.
    CHARFORMAT2A format = {};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.dwEffects = CFE_AUTOCOLOR;
    SendMessage(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
    SendMessage(EM_SETBKGNDCOLOR, TRUE, 0);
}

DWORD CALLBACK CRtfText::StreamInCallback(DWORD_PTR cookie, LPBYTE buffer, LONG requested,
                                          LONG* transferred) {
    const std::int32_t count =
        CopyNextBytes(*reinterpret_cast<RtfStreamCookie*>(cookie), buffer, requested);
    if (transferred != nullptr)
        *transferred = count;
    return 0;
}

bool CRtfText::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case WM_SETFOCUS:
        // The dialog manager selects the whole text of a control it gives the focus to; the
        // caret goes back to the start with nothing highlighted.
        result = Default(msg, wp, lp);
        SetSelection(*this, 0, 0);
        return true;
    case WM_GETDLGCODE: {
        // A text that cannot be edited has no use for Enter: left to the dialog manager, it
        // presses the wizard's default button, as everywhere else on the page. Taken by the
        // control, it would look for a default button on the page, which has none.
        result = Default(msg, wp, lp);
        const MSG* key = reinterpret_cast<const MSG*>(lp);
        if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN)
            result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
        return true;
    }
    default:
        return fw::CSubclassWnd::OnMessage(msg, wp, lp, result);
    }
}

} // namespace widgets
