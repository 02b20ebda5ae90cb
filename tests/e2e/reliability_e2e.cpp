// The real LanAssist.exe under long use: many page changes and About boxes leave its GDI and
// USER objects as they were, the About box opens on every page and gives the same page back,
// and a saved run writes the current user's hive only, never the machine's.
#include "config/RegistryLayout.h"
#include "res/resource.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include "support/ProgramDriver.h"
#include "support/DemoInstallation.h"
#include "support/RegistrySandbox.h"
#include "support/SeededRun.h"
#include "support/WindowText.h"
#include "support/WizardDriver.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

// The literal is split because a hex escape takes every hex digit that follows: unsplit, the b and
// e of the next word would join \xFC. The byte is the u-umlaut of the Windows-1252 code page.
const char* const kAboutTitle = "Info \xFC"
                                "ber KAPLO LAN Vezodeviz...";

// The pair carries the process id in and the text out. Returning TRUE for skipped windows too
// keeps EnumWindows going to the last one.
BOOL CALLBACK ListProc(HWND window, LPARAM param) {
    auto* out = reinterpret_cast<std::pair<DWORD, std::string>*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != out->first || !IsWindowVisible(window))
        return TRUE;
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    char owner[32];
    wsprintfA(owner, "%p", static_cast<void*>(GetWindow(window, GW_OWNER)));
    out->second += std::string("[") + name + " owner " + owner + " \"" + TextOf(window) + "\"] ";
    return TRUE;
}

// The program's visible top-level windows, for a failure message.
std::string WindowsOf(DWORD processId, HWND wizard) {
    // Formatted exactly as the owners in ListProc, so that a reader can match a box's owner with
    // the wizard's handle in the message.
    char self[32];
    wsprintfA(self, "%p", static_cast<void*>(wizard));
    std::pair<DWORD, std::string> out{processId, std::string("wizard ") + self + ": "};
    EnumWindows(ListProc, reinterpret_cast<LPARAM>(&out));
    return out.second;
}

// Reports a failed step of the wizard's driver.
void Report(const std::string& why) {
    // A nonfatal failure does not stop the test, so callers still have to check the result of each
    // step.
    ADD_FAILURE() << why;
}

// Opens the About box from the system menu, looks at it and closes it with OK.
bool OpenAndCloseAbout(const WizardDriver& wizard) {
    const HWND window = wizard.Window();
    // No message is added here, unlike at the exits below, because the driver reports its own
    // failed steps through Report.
    if (!wizard.OpenAbout())
        return false;
    HWND about = nullptr;
    if (!WaitFor([&] { return (about = wizard.FindAbout()) != nullptr; }, kStepTimeoutMs)) {
        ADD_FAILURE() << "no About box; " << WindowsOf(wizard.Program().ProcessId(), window);
        return false;
    }
    if (GetWindow(about, GW_OWNER) != window || TextOf(about) != kAboutTitle) {
        ADD_FAILURE() << "no About box titled " << kAboutTitle << " owned by the wizard; "
                      << WindowsOf(wizard.Program().ProcessId(), window);
        return false;
    }
    if (IsWindowEnabled(window)) {
        ADD_FAILURE() << "the wizard takes input while the About box shows";
        return false;
    }
    HWND ok = GetDlgItem(about, IDOK);
    if (ok == nullptr) {
        ADD_FAILURE() << "the About box has no OK button";
        return false;
    }
    // For a window of another thread this returns without waiting for the click to be handled, so
    // a box that hangs is caught by the timeout below instead of blocking the test.
    SendNotifyMessageA(ok, BM_CLICK, 0, 0);
    // Hidden at once, destroyed only once its modal loop has ended: the window counts of the
    // rounds must not catch it in between.
    if (!WaitFor([&] { return !IsWindow(about); }, kStepTimeoutMs)) {
        ADD_FAILURE() << "the About box stays after OK";
        return false;
    }
    // The wizard has to answer before its enabled state is read, so a hang is reported as a hang
    // and not as a disabled window.
    if (!SyncWith(window, kStepTimeoutMs)) {
        ADD_FAILURE() << "the wizard hangs after the About box";
        return false;
    }
    if (!IsWindowEnabled(window)) {
        ADD_FAILURE() << "the wizard stays disabled after the About box";
        return false;
    }
    return true;
}

struct GuiCounts {
    DWORD gdi;
    DWORD user;
};

using WindowTally = std::map<std::string, int>;

// A class seen for the first time enters the map at 0 and is raised to 1. Names longer than 63
// characters are cut, in the same way at each count, so two tallies stay comparable.
void Tally(HWND window, WindowTally& tally) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    ++tally[name];
}

BOOL CALLBACK TallyChildProc(HWND window, LPARAM param) {
    Tally(window, *reinterpret_cast<WindowTally*>(param));
    return TRUE;
}

struct ProcessTally {
    DWORD processId;
    WindowTally tally;
};

// Enumerates the top-level windows of the whole desktop and keeps those of the one process.
// EnumChildWindows descends to grandchildren by itself, so TallyChildProc needs no recursion.
BOOL CALLBACK TallyWindowProc(HWND window, LPARAM param) {
    auto* count = reinterpret_cast<ProcessTally*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == count->processId) {
        Tally(window, count->tally);
        EnumChildWindows(window, TallyChildProc, reinterpret_cast<LPARAM>(&count->tally));
    }
    return TRUE;
}

// The program's windows by class, top-level and children, hidden ones too: seen where the
// platform gives no object counts.
WindowTally WindowsOfProcess(DWORD processId) {
    ProcessTally count{processId, {}};
    EnumWindows(TallyWindowProc, reinterpret_cast<LPARAM>(&count));
    return count.tally;
}

// GetGuiResources needs a handle with the right to query information and answers 0 when it fails,
// so a 0 here may mean no answer as well as no objects.
GuiCounts CountsOf(HANDLE process) {
    return {GetGuiResources(process, GR_GDIOBJECTS), GetGuiResources(process, GR_USEROBJECTS)};
}

// Compares the state after round 1 with the state after round 100. Anything a round fails to
// release adds up over the 99 rounds between and shows as a difference in objects or windows.
TEST(Reliability, PageChangesAndAboutBoxesKeepTheGuiObjectCounts) {
    SeededRun run(Server1());
    ASSERT_TRUE(run.Start()) << run.Fault();
    RunningProgram& program = run.Program();
    fw::OwnedKernelObject process(
        OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, program.ProcessId()));
    ASSERT_TRUE(static_cast<bool>(process)) << "cannot open the program's process";
    WizardDriver wizard(program, Report);
    ASSERT_TRUE(wizard.Show());
    ASSERT_TRUE(wizard.Shows(Page::Welcome));
    // Every page is made before the first count, whenever the wizard would have made it: so
    // both counts are of the same pages, and a page made late cannot pass for a leak.
    for (size_t i = 1; i < std::size(kPagesInOrder); ++i) {
        ASSERT_TRUE(wizard.Click(IDOK));
        ASSERT_TRUE(wizard.Shows(kPagesInOrder[i]));
    }
    // Walks back to the welcome page, where each round has to begin. The index stops at 1 because
    // the page shown is i - 1; an unsigned index counted below 0 would wrap round.
    for (size_t i = std::size(kPagesInOrder) - 1; i > 0; --i) {
        ASSERT_TRUE(wizard.Click(IDC_WIZARD_BACK));
        ASSERT_TRUE(wizard.Shows(kPagesInOrder[i - 1]));
    }

    constexpr int kRounds = 100;
    constexpr int kAboutRounds = 50;
    GuiCounts first{};
    WindowTally firstWindows;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        ASSERT_TRUE(wizard.Click(IDOK));
        ASSERT_TRUE(wizard.Shows(Page::Role));
        ASSERT_TRUE(wizard.Click(IDC_WIZARD_BACK));
        ASSERT_TRUE(wizard.Shows(Page::Welcome));
        // Rounds 0 to 49 include the About box and the other 50 only change pages, which makes 200
        // page changes and 50 boxes.
        if (round < kAboutRounds) {
            ASSERT_TRUE(OpenAndCloseAbout(wizard));
            ASSERT_TRUE(wizard.Shows(Page::Welcome));
        }
        // The baseline is taken after a full round, not before it, so what the program creates
        // once for its first About box and then keeps is in both counts.
        if (round == 0) {
            first = CountsOf(process.Get());
            firstWindows = WindowsOfProcess(program.ProcessId());
        }
    }
    // Taken before Cancel, while the program still has its windows and objects.
    const GuiCounts last = CountsOf(process.Get());
    // Checked ahead of the skip below, so the windows are compared even where the object counts
    // are not available.
    EXPECT_EQ(WindowsOfProcess(program.ProcessId()), firstWindows)
        << "windows of the program after the first round and after the last";
    ASSERT_TRUE(wizard.Cancel());

    // Skips only if all four counts are 0. A count that was there at first and is 0 at the end
    // goes on to the comparison and fails it.
    if (first.gdi == 0 && first.user == 0 && last.gdi == 0 && last.user == 0)
        GTEST_SKIP() << "GetGuiResources answers 0 for the GDI and USER object counts of the "
                        "program (as Wine does), so the counts cannot be compared; the 200 page "
                        "changes and 50 About boxes ran, and the program's windows were compared";
    EXPECT_EQ(last.gdi, first.gdi) << "GDI objects after the first round and after the last";
    EXPECT_EQ(last.user, first.user) << "USER objects after the first round and after the last";
}

TEST(Reliability, AboutBoxOnEveryPageGivesTheSamePageBack) {
    SeededRun run(Server1());
    ASSERT_TRUE(run.Start()) << run.Fault();
    RunningProgram& program = run.Program();
    WizardDriver wizard(program, Report);
    ASSERT_TRUE(wizard.Show());
    for (size_t i = 0; i < std::size(kPagesInOrder); ++i) {
        const Page page = kPagesInOrder[i];
        SCOPED_TRACE(std::string("the ") + NameOf(page) + " page");
        ASSERT_TRUE(wizard.Shows(page));
        ASSERT_TRUE(OpenAndCloseAbout(wizard));
        ASSERT_TRUE(wizard.Shows(page));
        // No click on the last page: IDOK there is Finish and would ask to save instead of showing
        // another page.
        if (i + 1 < std::size(kPagesInOrder)) {
            ASSERT_TRUE(wizard.Click(IDOK));
        }
    }
    ASSERT_TRUE(wizard.Cancel());
}

// What is put into the machine's hive besides the user's installation before a run.
struct MachineSeed {
    const char* what;
    std::vector<Entry> entries;
};

TEST(Reliability, SavedRunWritesTheUserHiveAndNeverTheMachineHive) {
    // Empty, a new key would show; seeded with different data per view, a change in either.
    const MachineSeed seeds[] = {
        {"nothing per machine", {}},
        {"an installation in each machine view",
         {Sz(kMachine32, config::kInstallKey, config::kSystemDirValue, "C:\\Programme\\KAPLO! 32"),
          Sz(kMachine64, config::kInstallKey, config::kSystemDirValue, "C:\\Programme\\KAPLO! 64"),
          Sz(kMachine32, config::kFaxKey, config::kJournalDirValue, "N:\\Pages")}},
    };
    for (const MachineSeed& s : seeds) {
        SCOPED_TRACE(s.what);
        std::vector<Entry> seed = Server1();
        seed.insert(seed.end(), s.entries.begin(), s.entries.end());
        SeededRun run(seed);
        ASSERT_EQ(run.Fault(), "");
        // Taken after seeding and before the start, so a difference at the end comes from the run
        // and not from the seed.
        const Snapshot machine32Before = TakeSnapshot(kMachine32, kSandboxedKey);
        const Snapshot machine64Before = TakeSnapshot(kMachine64, kSandboxedKey);
        // The seeded system folders differ, ending in 32 and 64, so equal snapshots would mean
        // that both names reach the same key and one view goes unwatched. With nothing seeded the
        // views may rightly be equal.
        if (!s.entries.empty()) {
            ASSERT_NE(machine32Before, machine64Before) << "the two machine views are one key";
        }

        {
            ASSERT_TRUE(run.Start()) << run.Fault();
            WizardDriver wizard(run.Program(), Report);
            ASSERT_TRUE(wizard.Show());
            ASSERT_TRUE(wizard.Click(IDOK));
            ASSERT_TRUE(wizard.Shows(Page::Role));
            ASSERT_TRUE(wizard.Click(IDOK));
            ASSERT_TRUE(wizard.Shows(Page::Journal));
            ASSERT_TRUE(wizard.Type(IDC_JOURNAL_DIR, "N:\\Books"));
            ASSERT_TRUE(wizard.Click(IDOK));
            ASSERT_TRUE(wizard.Shows(Page::AddressBook));
            ASSERT_TRUE(wizard.Click(IDOK));
            ASSERT_TRUE(wizard.Answer(IDYES));
            // Waits for the program's end, so the registry is read below when it can no longer
            // write.
            ASSERT_TRUE(wizard.EndsWithZero());
        }

        // Type and bytes are both compared. Only the journal folder was typed; the book and the
        // channel values were accepted as the pages showed them, and they too must be in the
        // user's hive.
        EXPECT_EQ(ReadRaw(kUser, config::kFaxKey, config::kJournalDirValue),
                  StoredValue(REG_SZ, SzData("N:\\Books")));
        EXPECT_EQ(ReadRaw(kUser, config::kAddressBookKey, config::kAddressBookValue),
                  StoredValue(REG_SZ, SzData(kBook)));
        EXPECT_EQ(ReadRaw(kUser, config::kFaxKey, config::kReceive1Value),
                  StoredValue(REG_DWORD, DwordData(1)));
        EXPECT_EQ(ReadRaw(kUser, config::kFaxKey, config::kSend2Value),
                  StoredValue(REG_DWORD, DwordData(0)));
        // Each view is compared with its own earlier snapshot, so a write redirected to the 32-bit
        // view is noticed as well as one to the 64-bit view.
        EXPECT_EQ(TakeSnapshot(kMachine32, kSandboxedKey), machine32Before);
        EXPECT_EQ(TakeSnapshot(kMachine64, kSandboxedKey), machine64Before);
    }
}

} // namespace
