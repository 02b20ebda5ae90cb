#include "pages/win/PathField.h"
#include "pages/BrowseImage.h"
#include "framework/StringTable.h"
#include "paths/Trim.h"
#include <commctrl.h>
#include "widgets/win/ScreenScale.h"

namespace pages {

namespace {

// Names the browse button for screen readers (its window text, which a bitmap button does not
// draw) and gives it a tooltip with the same text.
void DescribeBrowseButton(const fw::CWnd& page, const fw::CWnd& button, UINT textId) {
    const std::string text = fw::LoadStr(textId);
    // Set before the tooltip is tried, so the button has its name even if the tooltip window
    // cannot be made.
    button.SetWindowText(text);
    // Owned by the page's top-level window, which takes it down with itself.
    HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               page.GetSafeHwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
    if (tip == nullptr)
        return;
    TOOLINFOA tool = {};
    // The size of the oldest layout: every version of the control takes it.
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    // uId holds the button's window handle rather than a number, and the tooltip watches the
    // button's mouse messages itself, so the page need not relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = page.GetSafeHwnd();
    tool.uId = reinterpret_cast<UINT_PTR>(button.GetSafeHwnd());
    // The cast only satisfies the structure's non-const member. The local string outlives the
    // call, because SendMessageA returns after the tool has been added.
    tool.lpszText = const_cast<char*>(text.c_str());
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

} // namespace

CPathField::CPathField(int editId, int browseId, UINT tipId, DWORD comCtlVersion)
    : m_nEditId(editId), m_nBrowseId(browseId), m_nTipId(tipId), m_dwComCtlVersion(comCtlVersion) {}

void CPathField::Prepare(const fw::CWnd& page) {
    const BrowseImage image = ChooseBrowseImage(m_dwComCtlVersion, widgets::ScreenPixelsPerInch());
    m_browse.SetImage(image.bitmapId, image.keyColour, image.useImageList);
    DescribeBrowseButton(page, m_browse, m_nTipId);
}

void CPathField::Exchange(fw::CDataExchange* pDX, std::string& path) {
    path = paths::Trim(path);
    fw::DDX_Text(pDX, m_nEditId, path);
    fw::DDX_Control(pDX, m_nBrowseId, m_browse);
    path = paths::Trim(path);
}

void CPathField::OnMessage(UINT msg) {
    if (msg != WM_SYSCOLORCHANGE)
        return;
    const BrowseImage image = ChooseBrowseImage(m_dwComCtlVersion, widgets::ScreenPixelsPerInch());
    if (!image.useImageList)
        m_browse.SetImage(image.bitmapId, image.keyColour, false);
}

} // namespace pages
