#pragma once
#include <windows.h>
#include <cstdlib>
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

// Records that the run has failed and ends every modal loop: called where an exception
// would otherwise unwind through the system.
void FailRun();
// True from a failure until RunApplication has told the application: no handler runs and no
// dialog opens.
bool RunFailed();

// Runs code that the system calls (a dialog procedure, hook or callback, the start-up), unless
// the run has failed: nothing may unwind through the system, so an exception fails the run
// instead. True when the code ran to its end.
template <class Handler> bool RunGuarded(Handler&& handler) noexcept {
    if (RunFailed())
        return false;
    try {
        handler();
        return true;
    } catch (...) {
        FailRun();
        return false;
    }
}

// Runs one of the system's modal loops (a dialog, the file chooser, the folder browser), unless
// the run has failed. True when it ran and the run has not failed meanwhile.
template <class Loop> bool RunModalLoop(Loop&& loop) {
    if (RunFailed())
        return false;
    loop();
    if (!RunFailed())
        return true;
    // The system's loop ended on the quit message with a result of its own; whether or not it
    // posted the message again, the loop around this one must end too.
    PostQuitMessage(EXIT_FAILURE);
    return false;
}

} // namespace fw
