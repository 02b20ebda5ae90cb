#include "support/ProgramDriver.h"
#include "res/resource.h"
#include "support/FindDialogOf.h"
#include "support/MessageBoxDriver.h"
#include "support/MessagePump.h"
#include "support/Platform.h"
#include <algorithm>
#include <utility>
#include <vector>

namespace testing_support {

namespace {

std::string& TakenPath() {
    static std::string path;
    return path;
}

std::vector<std::string>& TakenOptions() {
    static std::vector<std::string> options;
    return options;
}

// True while the window or one of its visible children, or theirs, has a part to repaint.
bool NeedsPaint(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE))
        return true;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child) && NeedsPaint(child))
            return true;
    return false;
}

// The job of every program this process starts: the system ends them all when this process
// ends, however it ends, so that none outlives its test with the test's output in its hands.
HANDLE ProgramsJob() {
    static const HANDLE job = [] {
        HANDLE made = CreateJobObjectA(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (made != nullptr && !SetInformationJobObject(made, JobObjectExtendedLimitInformation,
                                                        &limits, sizeof limits)) {
            CloseHandle(made);
            made = nullptr;
        }
        return made;
    }();
    return job;
}

} // namespace

void TakeDriverArguments(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.compare(0, 2, "--") == 0) {
            TakenOptions().push_back(argument);
            continue;
        }
        // ctest passes the path with forward slashes.
        TakenPath() = argument;
        std::replace(TakenPath().begin(), TakenPath().end(), '/', '\\');
    }
}

const std::string& ProgramPath() {
    return TakenPath();
}

std::string DriverOption(const std::string& name) {
    const std::string prefix = "--" + name + "=";
    for (const std::string& option : TakenOptions())
        if (option.compare(0, prefix.size(), prefix) == 0)
            return option.substr(prefix.size());
    return std::string();
}

RunningProgram::RunningProgram() : m_dwProcessId(GetCurrentProcessId()) {}

RunningProgram::RunningProgram(const std::string& path) : m_strPath(path) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string commandLine = "\"" + path + "\"";
    PROCESS_INFORMATION started = {};
    // Suspended until it is in the job, so that whatever it starts is in the job too.
    if (!CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                        nullptr, nullptr, &startup, &started)) {
        m_dwStartError = GetLastError();
        return;
    }
    fw::OwnedKernelObject process(started.hProcess);
    fw::OwnedKernelObject thread(started.hThread);
    HANDLE job = ProgramsJob();
    if (job == nullptr || !AssignProcessToJobObject(job, process.Get()) ||
        ResumeThread(thread.Get()) == static_cast<DWORD>(-1)) {
        m_dwStartError = GetLastError();
        TerminateProcess(process.Get(), 99);
        WaitForSingleObject(process.Get(), INFINITE);
        return;
    }
    m_process = std::move(process);
    m_thread = std::move(thread);
    m_dwProcessId = started.dwProcessId;
}

RunningProgram::~RunningProgram() {
    if (m_process && !HasEnded()) {
        TerminateProcess(m_process.Get(), 99);
        WaitForSingleObject(m_process.Get(), 10000);
    }
}

bool RunningProgram::HasEnded() const {
    return WaitForSingleObject(m_process.Get(), 0) == WAIT_OBJECT_0;
}

std::string RunningProgram::WhyNotRunning() const {
    if (!m_process)
        return m_strPath + " did not start: system error " + std::to_string(m_dwStartError);
    DWORD code = 0;
    if (!HasEnded() || !GetExitCodeProcess(m_process.Get(), &code))
        return std::string();
    return m_strPath + " ended with exit code " + std::to_string(code);
}

HWND RunningProgram::FindBox() const {
    return FindMessageBox(m_dwProcessId);
}

HWND RunningProgram::Wizard() const {
    for (HWND window = FindWindowExA(nullptr, nullptr, INSTANCE_CLASS_NAME, nullptr);
         window != nullptr; window = FindWindowExA(nullptr, window, INSTANCE_CLASS_NAME, nullptr)) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        if (pid == m_dwProcessId)
            return window;
    }
    return nullptr;
}

HWND RunningProgram::FindDialogWith(int controlId) const {
    return FindDialogOf(m_dwProcessId, [controlId](HWND dialog) {
        return GetDlgItem(dialog, controlId) != nullptr &&
               GetDlgItem(dialog, kMessageTextId) == nullptr;
    });
}

OnScreen RunningProgram::WaitUntilShown(DWORD timeoutMs) const {
    OnScreen shown;
    WaitFor(
        [&] {
            shown = {};
            if ((shown.box = FindBox()) != nullptr)
                return true;
            HWND wizard = Wizard();
            if (wizard != nullptr && IsWindowVisible(wizard) && VisiblePage(wizard) != nullptr) {
                shown.wizard = wizard;
                return true;
            }
            return HasEnded();
        },
        timeoutMs);
    return shown;
}

bool RunningProgram::WaitUntilIdle(DWORD timeoutMs) const {
    // This process is never waited for: its wizard runs on a thread of the test's own.
    return !m_process || WaitForInputIdle(m_process.Get(), timeoutMs) == 0;
}

HWND RunningProgram::WaitForMessageBox(DWORD timeoutMs) const {
    HWND box = nullptr;
    WaitFor([&] { return (box = FindBox()) != nullptr; }, timeoutMs);
    return box;
}

bool RunningProgram::WaitForExit(DWORD timeoutMs, DWORD& exitCode) const {
    if (WaitForSingleObject(m_process.Get(), timeoutMs) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(m_process.Get(), &exitCode) != FALSE;
}

bool SyncWith(HWND window, DWORD timeoutMs) {
    // A dialog's modal loop shows its window only once the queue is empty, after the first
    // sent message; the second one comes back after that.
    for (int i = 0; i < 2; ++i) {
        DWORD_PTR ignored = 0;
        if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &ignored))
            return false;
    }
    return true;
}

bool WaitUntilPainted(HWND window, DWORD timeoutMs, DWORD pollMs) {
    // A window of this thread paints only while the thread runs its messages, and Wine shows
    // what it painted once the thread finds its queue empty.
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
        const bool painted = PumpUntil([&] { return !NeedsPaint(window); }, timeoutMs);
        PumpQueued();
        return painted;
    }
    // BeginPaint empties the update region before the handler paints: the round trip after the
    // region is seen empty comes back once the handler has returned.
    return WaitFor([&] { return SyncWith(window, timeoutMs) && !NeedsPaint(window); }, timeoutMs,
                   pollMs) &&
           SyncWith(window, timeoutMs);
}

HWND VisiblePage(HWND wizard) {
    for (HWND child = GetWindow(wizard, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {};
        GetClassNameA(child, name, sizeof name);
        if (std::string(name) == "#32770" && IsWindowVisible(child))
            return child;
    }
    return nullptr;
}

} // namespace testing_support
