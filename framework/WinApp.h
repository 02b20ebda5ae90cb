#pragma once
#include <windows.h>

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
    // Told once, after every modal loop has ended, that a handler was cut short (out of
    // memory); the program then ends with EXIT_FAILURE. It may show message boxes, no dialogs.
    virtual void OnFatalError();

    HINSTANCE m_hInstance = nullptr;
    CWnd* m_pMainWnd = nullptr;
};

// The current application object, or nullptr before one is constructed.
CWinApp* GetApp();

// The owner of a modal window opened without a parent, as the system's own boxes have it: the
// main window's last active popup, so that the wizard takes no input while it runs; nullptr
// without a main window or when the window is the main window itself.
HWND ModalOwner(const CWnd* window = nullptr);

// The module that holds the program's resources (the exe, also inside test programs).
HINSTANCE GetResourceHandle();

// The entry point's work: InitApplication, InitInstance, Run, and OnFatalError when the run
// has failed.
int RunApplication(HINSTANCE instance);

} // namespace fw
