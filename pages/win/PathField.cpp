#include "pages/win/PathField.h"
#include "pages/BrowseImage.h"
#include "framework/StringTable.h"
#include "paths/Trim.h"
#include <commctrl.h>
#include "widgets/win/ScreenScale.h"

namespace pages {

void ExchangePath(fw::CDataExchange* pDX, int editId, std::string& path, int buttonId,
                  fw::CWnd& button) {
    path = paths::Trim(path);
    fw::DDX_Text(pDX, editId, path);
    fw::DDX_Control(pDX, buttonId, button);
    path = paths::Trim(path);
}

void ShowBrowseImage(CBitmapButtonEx& button, DWORD comCtlVersion) {
    const BrowseImage image = ChooseBrowseImage(comCtlVersion, widgets::ScreenPixelsPerInch());
    button.SetImage(image.bitmapId, image.keyColour, image.useImageList);
}

void FollowColourChange(CBitmapButtonEx& button, DWORD comCtlVersion) {
    const BrowseImage image = ChooseBrowseImage(comCtlVersion, widgets::ScreenPixelsPerInch());
    if (!image.useImageList)
        button.SetImage(image.bitmapId, image.keyColour, false);
}

void DescribeBrowseButton(const fw::CWnd& page, const fw::CWnd& button, UINT textId) {
    const std::string text = fw::LoadStr(textId);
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
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = page.GetSafeHwnd();
    tool.uId = reinterpret_cast<UINT_PTR>(button.GetSafeHwnd());
    tool.lpszText = const_cast<char*>(text.c_str());
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

} // namespace pages
