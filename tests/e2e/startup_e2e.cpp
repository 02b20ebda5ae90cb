// Start-up of the real LanAssist.exe with a missing or broken installation key: the program
// shows the refusal without an owner, ends with exit code 0 after OK and writes nothing.
#include "config/RegistryLayout.h"
#include "framework/StringTable.h"
#include "support/MessageBoxDriver.h"
#include "support/Screenshot.h"
#include "support/RegistrySandbox.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace registry_sandbox;
using testing_support::SeenBox;

namespace {

std::string g_programPath;

// LanAssist.exe started as a user starts it, without arguments; ended by force only when a
// test leaves it running.
class RunningProgram {
public:
    explicit RunningProgram(const std::string& path) {
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        std::string commandLine = "\"" + path + "\"";
        m_started = CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0,
                                   nullptr, nullptr, &startup, &m_process) != FALSE;
    }
    ~RunningProgram() {
        if (!m_started)
            return;
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(m_process.hProcess, 99);
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return m_started; }

    // A visible message box of this process, polled for up to the given time.
    HWND WaitForMessageBox(DWORD timeoutMs) const {
        Search search{m_process.dwProcessId, nullptr};
        testing_support::WaitFor(
            [&] {
                EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
                return search.box != nullptr;
            },
            timeoutMs);
        return search.box;
    }

    // The exit code, or nothing when the program is still running after the given time.
    bool WaitForExit(DWORD timeoutMs, DWORD& exitCode) const {
        if (WaitForSingleObject(m_process.hProcess, timeoutMs) != WAIT_OBJECT_0)
            return false;
        return GetExitCodeProcess(m_process.hProcess, &exitCode) != FALSE;
    }

private:
    struct Search {
        DWORD processId;
        HWND box;
    };
    static BOOL CALLBACK FindBox(HWND hwnd, LPARAM lp) {
        auto* search = reinterpret_cast<Search*>(lp);
        DWORD pid = 0;
        GetWindowThreadProcessId(hwnd, &pid);
        char cls[16] = {};
        GetClassNameA(hwnd, cls, sizeof cls);
        if (pid != search->processId || !IsWindowVisible(hwnd) || lstrcmpA(cls, "#32770") != 0 ||
            GetDlgItem(hwnd, testing_support::kMessageTextId) == nullptr)
            return TRUE;
        search->box = hwnd;
        return FALSE;
    }

    bool m_started = false;
    PROCESS_INFORMATION m_process = {};
};

Entry MachineInstallation() {
    return Sz(HKEY_LOCAL_MACHINE, config::kInstallKey, config::kSystemDirValue,
              "C:\\Programme\\KAPLO! 32");
}

struct Scenario {
    const char* what;
    std::vector<Entry> seed;
    UINT messageId;
    const char* screenshot;
};

TEST(StartUpRefusal, ShowsTheMessageWithoutOwnerEndsWithZeroAndWritesNothing) {
    ASSERT_FALSE(g_programPath.empty()) << "the path of LanAssist.exe is the driver's argument";
    const Scenario scenarios[] = {
        {"no per-user installation key, although the per-machine one is valid",
         {MachineInstallation()},
         1012,
         "e2e_refusal_1012"},
        {"per-user SystemDir of type REG_EXPAND_SZ",
         {MachineInstallation(),
          Raw(HKEY_CURRENT_USER, config::kInstallKey, config::kSystemDirValue, REG_EXPAND_SZ,
              SzData("%ProgramFiles%\\KAPLO! 32"))},
         1013,
         nullptr},
        {"per-user SystemDir empty, per-machine installation key without it",
         {KeyOnly(HKEY_LOCAL_MACHINE, config::kInstallKey),
          Sz(HKEY_CURRENT_USER, config::kInstallKey, config::kSystemDirValue, "")},
         1014,
         nullptr},
    };
    for (const Scenario& s : scenarios) {
        RegistrySandbox sandbox;
        ASSERT_TRUE(PutAll(s.seed)) << s.what;
        const Snapshot userBefore = TakeSnapshot(HKEY_CURRENT_USER, kSandboxedKey);
        const Snapshot machineBefore = TakeSnapshot(HKEY_LOCAL_MACHINE, kSandboxedKey);

        RunningProgram program(g_programPath);
        ASSERT_TRUE(program.Started()) << g_programPath;
        HWND box = program.WaitForMessageBox(15000);
        ASSERT_NE(box, nullptr) << s.what << ": no message box appeared";
        Sleep(100); // let the box finish its set-up before reading it
        SeenBox seen = testing_support::ReadMessageBox(box);
        EXPECT_EQ(seen.text, fw::LoadStr(s.messageId)) << s.what;
        EXPECT_EQ(seen.title, "KAPLO! LAN Vezodeviz") << s.what;
        EXPECT_EQ(seen.owner, nullptr) << s.what;
        EXPECT_TRUE(seen.hasOk && !seen.hasCancel && !seen.hasYes && !seen.hasNo) << s.what;
        if (s.screenshot != nullptr) {
            EXPECT_TRUE(testing_support::SaveScreenshot(box, s.screenshot));
        }

        testing_support::AnswerMessageBox(box, IDOK);
        DWORD exitCode = 0;
        ASSERT_TRUE(program.WaitForExit(10000, exitCode)) << s.what << ": still running after OK";
        EXPECT_EQ(exitCode, 0u) << s.what;
        EXPECT_EQ(TakeSnapshot(HKEY_CURRENT_USER, kSandboxedKey), userBefore) << s.what;
        EXPECT_EQ(TakeSnapshot(HKEY_LOCAL_MACHINE, kSandboxedKey), machineBefore) << s.what;
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        g_programPath = argv[1];
        std::replace(g_programPath.begin(), g_programPath.end(), '/', '\\');
    }
    return RUN_ALL_TESTS();
}
