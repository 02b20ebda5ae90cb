#include "app/LanAssistApp.h"
#include "framework/StringTable.h"
#include "framework/Wnd.h"
#include "res/resource.h"
#include <commctrl.h>

CLanAssistApp::CLanAssistApp() : CInstanceApp("GEP_KAPLO_LAN_Vezodeviz") {}

BOOL CLanAssistApp::InitInstance() {
    if (!IsFirstInstance())
        return TRUE; // the running wizard has come to the front; nothing else to do
    InitCommonControls();
    if (!CInstanceApp::InitInstance())
        return FALSE;
    return FALSE;
}

int CLanAssistApp::ShowMessage(UINT id, UINT flags) {
    std::string text = fw::LoadStr(id);
    std::string title = fw::LoadStr(IDS_APP_TITLE);
    HWND owner = nullptr;
    if (m_pMainWnd != nullptr)
        owner = m_pMainWnd->m_hWnd;
    return MessageBoxA(owner, text.c_str(), title.c_str(), flags);
}

CLanAssistApp* GetLanAssistApp() {
    return static_cast<CLanAssistApp*>(fw::GetApp());
}
