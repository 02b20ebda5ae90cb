#pragma once
#include <windows.h>
#include <string>
#include "framework/Handle.h"

namespace testing_support {

// What an end-to-end driver waits for the program at most: its start, and one step.
constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kStepTimeoutMs = 10000;

// Takes an end-to-end driver's arguments that GoogleTest left: the path of LanAssist.exe, and
// the driver's own options "--name=value".
void TakeDriverArguments(int argc, char** argv);
// The path of LanAssist.exe in Windows form; empty when the driver got none.
const std::string& ProgramPath();
// The value of the driver's option --name=value; empty when it was not given.
std::string DriverOption(const std::string& name);

// What a started program shows: its wizard with a page, or a message box in the wizard's place
// or over it; both nullptr when the program ended first or showed neither in time.
struct OnScreen {
    HWND wizard = nullptr; // only while no message box shows
    HWND box = nullptr;
};

// LanAssist.exe started as a user starts it, without arguments; ended by force when a test
// leaves it running, and by the system when the driver ends without ending it. Made without a
// path it is this process, whose wizard a test runs itself and drives from a second thread:
// never started, ended or waited for.
class RunningProgram {
public:
    RunningProgram();
    explicit RunningProgram(const std::string& path);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return static_cast<bool>(m_process); }
    bool HasEnded() const;
    DWORD ProcessId() const { return m_dwProcessId; }
    // Why the program does not run, as a failure message says it: the system's error code of a
    // start that failed, the exit code of a program that ended; empty while it runs.
    std::string WhyNotRunning() const;

    // A visible message box of the program, or nullptr.
    HWND FindBox() const;
    // The wizard: a window of the instance class that belongs to the program, or nullptr.
    HWND Wizard() const;
    // A visible dialog of the program, not a message box, that holds the control (a dialog of
    // the system such as the file chooser is found by one of its ids), or nullptr.
    HWND FindDialogWith(int controlId) const;
    // Waits until the program's thread waits for input with nothing left in its queue; false
    // when it does not in time; true at once for this process.
    bool WaitUntilIdle(DWORD timeoutMs) const;
    // Waits until the wizard shows a page, a message box appears or the program ends.
    OnScreen WaitUntilShown(DWORD timeoutMs) const;
    // A message box of the program, polled for up to the given time.
    HWND WaitForMessageBox(DWORD timeoutMs) const;
    // The exit code, or false when the program is still running after the given time; false at
    // once for this process.
    bool WaitForExit(DWORD timeoutMs, DWORD& exitCode) const;

private:
    fw::OwnedKernelObject m_process;
    fw::OwnedKernelObject m_thread;
    DWORD m_dwProcessId = 0;
    std::string m_strPath;
    DWORD m_dwStartError = ERROR_SUCCESS;
};

// Returns once the thread of the window has handled every message sent to it before, so that a
// click sent ahead has had its effect, or a modal loop it opened is running and showing.
bool SyncWith(HWND window, DWORD timeoutMs = 10000);

// Returns once neither the window nor any of its visible children has a part left to paint and
// its thread has come back from painting, so that the screen shows what they painted. For a
// window of this thread, runs the thread's messages meanwhile; a window of another thread is
// looked at every pollMs.
bool WaitUntilPainted(HWND window, DWORD timeoutMs = 10000, DWORD pollMs = 20);

// The page dialog of the wizard that is visible, or nullptr.
HWND VisiblePage(HWND wizard);

} // namespace testing_support
