// Start-up of the real LanAssist.exe: with a missing or broken installation key it shows the
// refusal without an owner, ends with exit code 0 after OK and writes nothing; with the
// suite's per-machine installation, which lies in the 32-bit view, it goes on without a word.
#include "config/RegistryLayout.h"
#include "framework/Handle.h"
#include "framework/StringTable.h"
#include "res/resource.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include "support/ProgramDriver.h"
#include "support/Screenshot.h"
#include "support/RegistrySandbox.h"
#include "support/SeededRun.h"
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// The valid installation both tests start from: a SystemDir string in the 32-bit view of the
// per-machine hive. Tests of a refusal seed it too, so that the refusal can only come from the
// per-user side.
Entry MachineInstallation() {
    return Sz(kMachine32, config::kInstallKey, config::kSystemDirValue, "C:\\Programme\\KAPLO! 32");
}

// One refusal: the entries to seed, the string id of the expected message, and a picture name,
// where nullptr means that no screenshot is saved.
struct Scenario {
    const char* what;
    std::vector<Entry> seed;
    UINT messageId;
    const char* screenshot;
};

TEST(StartUpRefusal, ShowsTheMessageWithoutOwnerEndsWithZeroAndWritesNothing) {
    ASSERT_FALSE(ProgramPath().empty()) << "the path of LanAssist.exe is the driver's argument";
    const Scenario scenarios[] = {
        {"no per-user installation key, although the per-machine one is valid",
         {MachineInstallation()},
         IDS_ERR_NO_INSTALLATION,
         "e2e_refusal_1012"},
        {"per-user SystemDir of type REG_EXPAND_SZ",
         {MachineInstallation(), Raw(kUser, config::kInstallKey, config::kSystemDirValue,
                                     REG_EXPAND_SZ, SzData("%ProgramFiles%\\KAPLO! 32"))},
         IDS_ERR_WRONG_TYPE,
         nullptr},
        {"per-user SystemDir empty, per-machine installation key without it",
         {KeyOnly(kMachine32, config::kInstallKey),
          Sz(kUser, config::kInstallKey, config::kSystemDirValue, "")},
         IDS_ERR_EMPTY_ENTRY,
         nullptr},
    };
    for (const Scenario& s : scenarios) {
        SeededRun run(s.seed);
        ASSERT_EQ(run.Fault(), "") << s.what;
        const Snapshot& userBefore = run.Seeded();
        const Snapshot machine32Before = TakeSnapshot(kMachine32, kSandboxedKey);
        const Snapshot machine64Before = TakeSnapshot(kMachine64, kSandboxedKey);

        ASSERT_TRUE(run.Start()) << run.Fault();
        RunningProgram& program = run.Program();
        HWND box = program.WaitForMessageBox(15000);
        ASSERT_NE(box, nullptr) << s.what << ": no message box appeared";
        testing_support::WaitFor([&] { return testing_support::IsSetUp(box); });
        SeenBox seen = testing_support::ReadMessageBox(box);
        EXPECT_EQ(seen.text, fw::LoadStr(s.messageId)) << s.what;
        EXPECT_EQ(seen.title, fw::LoadStr(IDS_APP_TITLE)) << s.what;
        EXPECT_EQ(seen.owner, nullptr) << s.what;
        EXPECT_TRUE(seen.hasOk && !seen.hasCancel && !seen.hasYes && !seen.hasNo) << s.what;
        if (s.screenshot != nullptr) {
            EXPECT_TRUE(testing_support::SaveScreenshot(box, s.screenshot));
        }

        testing_support::AnswerMessageBox(box, IDOK);
        DWORD exitCode = 0;
        ASSERT_TRUE(program.WaitForExit(10000, exitCode)) << s.what << ": still running after OK";
        EXPECT_EQ(exitCode, 0u) << s.what;
        EXPECT_EQ(TakeSnapshot(kUser, kSandboxedKey), userBefore) << s.what;
        EXPECT_EQ(TakeSnapshot(kMachine32, kSandboxedKey), machine32Before) << s.what;
        EXPECT_EQ(TakeSnapshot(kMachine64, kSandboxedKey), machine64Before) << s.what;
    }
}

// The suite is a 32-bit program, so its per-machine installation lies in the 32-bit view; the
// 64-bit view holds one that would be refused, were it read.
TEST(StartUp, GoesOnWithThePerMachineInstallationOfThe32BitView) {
    SeededRun run({KeyOnly(kUser, config::kInstallKey), MachineInstallation(),
                   Sz(kMachine64, config::kInstallKey, config::kSystemDirValue, "")});
    ASSERT_TRUE(run.Start()) << run.Fault();
    RunningProgram& program = run.Program();
    const testing_support::OnScreen shown = program.WaitUntilShown(15000);
    if (shown.box != nullptr) {
        testing_support::WaitFor([&] { return testing_support::IsSetUp(shown.box); });
        ADD_FAILURE() << "refused: " << testing_support::ReadMessageBox(shown.box).text;
        testing_support::AnswerMessageBox(shown.box, IDOK);
    } else if (shown.wizard != nullptr) {
        EXPECT_TRUE(testing_support::SaveScreenshot(shown.wizard, "e2e_startup_wizard"));
    } else {
        DWORD exitCode = 99;
        ASSERT_TRUE(program.WaitForExit(0, exitCode))
            << "neither a box, nor the wizard with a page, nor the end";
        EXPECT_EQ(exitCode, 0u);
    }
}

// Started only by the test below, as a driver of its own: starts the program and, once the
// program shows, ends this driver at once, no destructor run, with the program's process id as
// the exit code.
TEST(StartUpByAChildDriver, DISABLED_ShowsTheProgramThenEndsAbruptly) {
    RunningProgram program(ProgramPath());
    ASSERT_TRUE(program.Started()) << program.WhyNotRunning();
    const testing_support::OnScreen shown =
        program.WaitUntilShown(testing_support::kStartTimeoutMs);
    ASSERT_TRUE(shown.box != nullptr || shown.wizard != nullptr) << program.WhyNotRunning();
    TerminateProcess(GetCurrentProcess(), program.ProcessId());
}

// A program that outlived its driver would keep the test's output open, so that the test never
// ends, and would keep the next start from running: it ends with the driver however the driver
// ends. Without an installation the program shows its refusal and waits.
TEST(StartUp, TheProgramEndsWithTheDriverThatStartedItHoweverTheDriverEnds) {
    ASSERT_FALSE(ProgramPath().empty()) << "the path of LanAssist.exe is the driver's argument";
    RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.Ready());
    char driver[MAX_PATH] = {};
    ASSERT_NE(GetModuleFileNameA(nullptr, driver, MAX_PATH), 0u);
    std::string commandLine = "\"" + std::string(driver) +
                              "\" --gtest_also_run_disabled_tests "
                              "--gtest_filter=StartUpByAChildDriver.* \"" +
                              ProgramPath() + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    ASSERT_TRUE(CreateProcessA(driver, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &started))
        << "the child driver did not start: CreateProcess error " << GetLastError();
    const fw::OwnedKernelObject child(started.hProcess);
    const fw::OwnedKernelObject childThread(started.hThread);
    if (WaitForSingleObject(child.Get(), 2 * testing_support::kStartTimeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(child.Get(), 99);
        FAIL() << "the child driver still runs";
    }
    DWORD programId = 0;
    ASSERT_TRUE(GetExitCodeProcess(child.Get(), &programId));
    ASSERT_GT(programId, 1u) << "the child driver did not show the program (exit code " << programId
                             << ")";

    const fw::OwnedKernelObject program(
        OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, programId));
    if (!program)
        return; // gone already
    const bool ended =
        WaitForSingleObject(program.Get(), testing_support::kStepTimeoutMs) == WAIT_OBJECT_0;
    if (!ended)
        TerminateProcess(program.Get(), 99);
    EXPECT_TRUE(ended) << "the program outlived the driver that started it";
}

} // namespace
