#include "framework/WinApp.h"
#include "framework/Wnd.h"

namespace fw {

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() {
    g_app = this;
    m_hInstance = GetModuleHandleA(nullptr);
}

CWinApp::~CWinApp() {
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitApplication() {
    return TRUE;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    // Without a main window there is nothing to wait for: the program ends at once.
    if (m_pMainWnd == nullptr || m_pMainWnd->m_hWnd == nullptr)
        return ExitInstance();
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    ExitInstance();
    return static_cast<int>(msg.wParam);
}

int CWinApp::ExitInstance() {
    return 0;
}

CWinApp* GetApp() {
    return g_app;
}

HINSTANCE GetResourceHandle() {
    if (g_app != nullptr && g_app->m_hInstance != nullptr)
        return g_app->m_hInstance;
    return GetModuleHandleA(nullptr);
}

int RunApplication(HINSTANCE instance) {
    CWinApp* app = GetApp();
    if (app == nullptr)
        return 1;
    app->m_hInstance = instance;
    if (!app->InitApplication())
        return 0;
    if (!app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}

} // namespace fw
