#include "app/InstanceApp.h"
#include "framework/Dialog.h"
#include "framework/RichEdit.h"
#include "res/resource.h"

namespace app {

CInstanceApp::CInstanceApp(const char* instanceName) : m_strInstanceName(instanceName) {}

BOOL CInstanceApp::InitApplication() {
    BOOL result = fw::CWinApp::InitApplication();

    // The wizard is a dialog, so the instance class is a dialog class: the guard of a
    // second start then finds the running wizard by this class name.
    if (!fw::RegisterDialogClass(m_hInstance, m_strInstanceName.c_str(),
                                 LoadIconA(m_hInstance, MAKEINTRESOURCEA(IDI_LANASSIST))))
        return FALSE;
    return result;
}

bool CInstanceApp::IsFirstInstance() {
    HWND running = FindWindowA(m_strInstanceName.c_str(), nullptr);
    if (running == nullptr)
        return true;
    HWND popup = GetLastActivePopup(running);
    BringWindowToTop(running);
    if (IsIconic(running))
        ShowWindow(running, SW_RESTORE);
    if (popup != running)
        BringWindowToTop(popup);
    return false;
}

BOOL CInstanceApp::InitInstance() {
    // The pages ask again before they create their text areas.
    fw::InitRichEdit();
    BOOL result = fw::CWinApp::InitInstance();
    m_dwComCtlVersion = GetComCtlVersion();
    return result != FALSE;
}

DWORD CInstanceApp::GetComCtlVersion() {
    static ComCtlVersionCache cache;
    return cache.Get(LoadedComCtlVersionQuery());
}

} // namespace app
