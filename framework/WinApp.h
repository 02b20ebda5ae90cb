#pragma once
#include <windows.h>
#include <string>

namespace fw {

class CWnd;

// Base of the one application object: start-up hooks run by the entry point, the main
// window pointer and the module whose resources the program uses.
class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Run once before InitInstance; 0 ends the program at once.
    virtual BOOL InitApplication();
    // The start-up; FALSE ends the program, TRUE enters Run.
    virtual BOOL InitInstance();
    // The message loop after a successful start-up; returns the exit code.
    virtual int Run();
    virtual int ExitInstance();

    HINSTANCE m_hInstance = nullptr;
    CWnd* m_pMainWnd = nullptr;
};

// The current application object, or nullptr before one is constructed.
CWinApp* GetApp();

// The module that holds the program's resources (the exe, also inside test programs).
HINSTANCE GetResourceHandle();

// The entry point's work: InitApplication, InitInstance, Run.
int RunApplication(HINSTANCE instance);

} // namespace fw
