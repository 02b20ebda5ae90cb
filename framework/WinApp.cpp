#include "framework/WinApp.h"
#include "framework/RunGuard.h"
#include "framework/Wnd.h"
#include <cstdlib>

namespace fw {

namespace {
CWinApp* g_app = nullptr;
} // namespace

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
        return 0;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void CWinApp::OnFatalError() {}

CWinApp* GetApp() {
    return g_app;
}

HWND ModalOwner(const CWnd* window) {
    if (g_app == nullptr || g_app->m_pMainWnd == nullptr || g_app->m_pMainWnd == window)
        return nullptr;
    HWND main = g_app->m_pMainWnd->m_hWnd;
    if (main == nullptr || !IsWindow(main))
        return nullptr;
    return GetLastActivePopup(main);
}

HINSTANCE GetResourceHandle() {
    if (g_app != nullptr && g_app->m_hInstance != nullptr)
        return g_app->m_hInstance;
    return GetModuleHandleA(nullptr);
}

int RunApplication(HINSTANCE instance) {
    CWinApp* app = GetApp();
    if (app == nullptr)
        return EXIT_FAILURE;
    app->m_hInstance = instance;
    ClearRunFailure();
    int exitCode = 0;
    RunGuarded([&] {
        if (app->InitApplication() && app->InitInstance())
            exitCode = app->Run();
    });
    if (!RunFailed())
        return exitCode;
    // The quit message that ended the loops would end the hook's message box at once.
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    try {
        app->OnFatalError();
    } catch (...) {
        // Already failing: the exit code says so.
    }
    ClearRunFailure();
    return EXIT_FAILURE;
}

} // namespace fw
