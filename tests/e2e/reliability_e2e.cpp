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
#include "support/WindowText.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace registry_sandbox;
using namespace demo_installation;
using testing_support::ProgramPath;
using testing_support::RunningProgram;
using testing_support::SyncWith;
using testing_support::TextOf;
using testing_support::WaitFor;

namespace {

using testing_support::kStartTimeoutMs;
using testing_support::kStepTimeoutMs;

const char* const kAboutTitle = "Info \xFC"
                                "ber KAPLO LAN Vezodeviz...";

struct PageMark {
    const char* name;
    int control; // a control that only this page has
};

const PageMark kPages[] = {{"welcome", IDC_WELCOME_PLACEHOLDER},
                           {"role", IDC_ROLE_CLIENT},
                           {"journal", IDC_JOURNAL_DIR},
                           {"address book", IDC_ADDRESSBOOK_FILE}};

using testing_support::VisiblePage;

// The name of the page shown, or "none".
std::string ShownPage(HWND wizard) {
    HWND page = VisiblePage(wizard);
    if (page != nullptr)
        for (const PageMark& mark : kPages)
            if (GetDlgItem(page, mark.control) != nullptr)
                return mark.name;
    return "none";
}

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
    char self[32];
    wsprintfA(self, "%p", static_cast<void*>(wizard));
    std::pair<DWORD, std::string> out{processId, std::string("wizard ") + self + ": "};
    EnumWindows(ListProc, reinterpret_cast<LPARAM>(&out));
    return out.second;
}

HWND FindAbout(const RunningProgram& program, HWND wizard) {
    return testing_support::FindDialogOf(program.ProcessId(), [wizard](HWND dialog) {
        return GetWindow(dialog, GW_OWNER) == wizard && TextOf(dialog) == kAboutTitle;
    });
}

// Drives one running wizard; every method reports its own failure and answers false then.
class Wizard {
public:
    explicit Wizard(const RunningProgram& program) : m_program(program) {}

    bool Show() {
        const testing_support::OnScreen shown = m_program.WaitUntilShown(kStartTimeoutMs);
        m_wizard = shown.wizard;
        if (shown.box != nullptr) {
            ADD_FAILURE() << "a message box instead of the wizard";
            return false;
        }
        if (m_wizard == nullptr) {
            ADD_FAILURE() << "the wizard with a page did not show";
            return false;
        }
        return true;
    }

    HWND Window() const { return m_wizard; }

    // Presses a button of the wizard's frame and waits until the click has been handled.
    bool Press(int id) {
        HWND button = GetDlgItem(m_wizard, id);
        if (button == nullptr) {
            ADD_FAILURE() << "no wizard button " << id;
            return false;
        }
        SendNotifyMessageA(button, BM_CLICK, 0, 0);
        if (!SyncWith(m_wizard, kStepTimeoutMs)) {
            ADD_FAILURE() << "the wizard hangs after button " << id;
            return false;
        }
        return true;
    }

    bool Shows(const std::string& page) const {
        if (WaitFor([&] { return ShownPage(m_wizard) == page; }, kStepTimeoutMs) &&
            m_program.FindBox() == nullptr)
            return true;
        ADD_FAILURE() << "expected the " << page << " page, the wizard shows "
                      << ShownPage(m_wizard)
                      << (m_program.FindBox() != nullptr ? ", with a message box" : "");
        return false;
    }

    // Opens the About box from the system menu, looks at it and closes it with OK.
    bool OpenAndCloseAbout() {
        PostMessageA(m_wizard, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        if (!SyncWith(m_wizard, kStepTimeoutMs)) {
            ADD_FAILURE() << "the wizard hangs after the About command";
            return false;
        }
        HWND about = nullptr;
        if (!WaitFor([&] { return (about = FindAbout(m_program, m_wizard)) != nullptr; },
                     kStepTimeoutMs)) {
            ADD_FAILURE() << "no About box titled " << kAboutTitle << " owned by the wizard; "
                          << WindowsOf(m_program.ProcessId(), m_wizard);
            return false;
        }
        if (IsWindowEnabled(m_wizard)) {
            ADD_FAILURE() << "the wizard takes input while the About box shows";
            return false;
        }
        HWND ok = GetDlgItem(about, IDOK);
        if (ok == nullptr) {
            ADD_FAILURE() << "the About box has no OK button";
            return false;
        }
        SendNotifyMessageA(ok, BM_CLICK, 0, 0);
        // Hidden at once, destroyed only once its modal loop has ended: the window counts of the
        // rounds must not catch it in between.
        if (!WaitFor([&] { return !IsWindow(about); }, kStepTimeoutMs)) {
            ADD_FAILURE() << "the About box stays after OK";
            return false;
        }
        if (!SyncWith(m_wizard, kStepTimeoutMs)) {
            ADD_FAILURE() << "the wizard hangs after the About box";
            return false;
        }
        if (!IsWindowEnabled(m_wizard)) {
            ADD_FAILURE() << "the wizard stays disabled after the About box";
            return false;
        }
        return true;
    }

    bool Type(int id, const std::string& text) {
        HWND field = GetDlgItem(VisiblePage(m_wizard), id);
        if (field == nullptr) {
            ADD_FAILURE() << "no field " << id << " on the shown page";
            return false;
        }
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                            SMTO_NORMAL, kStepTimeoutMs, &ignored);
        if (TextOf(field) == text)
            return true;
        ADD_FAILURE() << "the field did not take " << text;
        return false;
    }

    // Answers the message box that the last press opened.
    bool Answer(int button) {
        HWND box = m_program.WaitForMessageBox(kStepTimeoutMs);
        if (box == nullptr) {
            ADD_FAILURE() << "no message box";
            return false;
        }
        WaitFor([&] { return testing_support::IsSetUp(box); });
        testing_support::AnswerMessageBox(box, button);
        return true;
    }

    bool EndsWithZero() {
        DWORD code = 0;
        if (!m_program.WaitForExit(kStepTimeoutMs, code)) {
            ADD_FAILURE() << "the program still runs";
            return false;
        }
        EXPECT_EQ(code, 0u);
        return true;
    }

    // Cancel, confirmed: the program ends.
    bool Cancel() { return Press(IDCANCEL) && Answer(IDYES) && EndsWithZero(); }

private:
    const RunningProgram& m_program;
    HWND m_wizard = nullptr;
};

struct GuiCounts {
    DWORD gdi;
    DWORD user;
};

using WindowTally = std::map<std::string, int>;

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

GuiCounts CountsOf(HANDLE process) {
    return {GetGuiResources(process, GR_GDIOBJECTS), GetGuiResources(process, GR_USEROBJECTS)};
}

TEST(Reliability, PageChangesAndAboutBoxesKeepTheGuiObjectCounts) {
    ASSERT_FALSE(ProgramPath().empty()) << "the path of LanAssist.exe is the driver's argument";
    RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.Ready());
    ASSERT_TRUE(PutAll(Server1()));
    RunningProgram program(ProgramPath());
    ASSERT_TRUE(program.Started()) << ProgramPath();
    fw::OwnedKernelObject process(
        OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, program.ProcessId()));
    ASSERT_TRUE(static_cast<bool>(process)) << "cannot open the program's process";
    Wizard wizard(program);
    ASSERT_TRUE(wizard.Show());
    ASSERT_TRUE(wizard.Shows("welcome"));

    constexpr int kRounds = 100;
    constexpr int kAboutRounds = 50;
    GuiCounts first{};
    WindowTally firstWindows;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        ASSERT_TRUE(wizard.Press(IDOK));
        ASSERT_TRUE(wizard.Shows("role"));
        ASSERT_TRUE(wizard.Press(IDC_WIZARD_BACK));
        ASSERT_TRUE(wizard.Shows("welcome"));
        if (round < kAboutRounds) {
            ASSERT_TRUE(wizard.OpenAndCloseAbout());
            ASSERT_TRUE(wizard.Shows("welcome"));
        }
        if (round == 0) {
            first = CountsOf(process.Get());
            firstWindows = WindowsOfProcess(program.ProcessId());
        }
    }
    const GuiCounts last = CountsOf(process.Get());
    EXPECT_EQ(WindowsOfProcess(program.ProcessId()), firstWindows)
        << "windows of the program after the first round and after the last";
    ASSERT_TRUE(wizard.Cancel());

    if (first.gdi == 0 && first.user == 0 && last.gdi == 0 && last.user == 0)
        GTEST_SKIP() << "GetGuiResources answers 0 for the GDI and USER object counts of the "
                        "program (as Wine does), so the counts cannot be compared; the 200 page "
                        "changes and 50 About boxes ran, and the program's windows were compared";
    EXPECT_EQ(last.gdi, first.gdi) << "GDI objects after the first round and after the last";
    EXPECT_EQ(last.user, first.user) << "USER objects after the first round and after the last";
}

TEST(Reliability, AboutBoxOnEveryPageGivesTheSamePageBack) {
    ASSERT_FALSE(ProgramPath().empty()) << "the path of LanAssist.exe is the driver's argument";
    RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.Ready());
    ASSERT_TRUE(PutAll(Server1()));
    RunningProgram program(ProgramPath());
    ASSERT_TRUE(program.Started()) << ProgramPath();
    Wizard wizard(program);
    ASSERT_TRUE(wizard.Show());
    for (size_t i = 0; i < sizeof kPages / sizeof kPages[0]; ++i) {
        const std::string page = kPages[i].name;
        SCOPED_TRACE("the " + page + " page");
        ASSERT_TRUE(wizard.Shows(page));
        ASSERT_TRUE(wizard.OpenAndCloseAbout());
        ASSERT_TRUE(wizard.Shows(page));
        if (i + 1 < sizeof kPages / sizeof kPages[0]) {
            ASSERT_TRUE(wizard.Press(IDOK));
        }
    }
    ASSERT_TRUE(wizard.Cancel());
}

struct MachineSeed {
    const char* what;
    std::vector<Entry> entries;
};

TEST(Reliability, SavedRunWritesTheUserHiveAndNeverTheMachineHive) {
    ASSERT_FALSE(ProgramPath().empty()) << "the path of LanAssist.exe is the driver's argument";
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
        RegistrySandbox sandbox;
        ASSERT_TRUE(sandbox.Ready());
        ASSERT_TRUE(PutAll(Server1()));
        ASSERT_TRUE(PutAll(s.entries));
        const Snapshot machine32Before = TakeSnapshot(kMachine32, kSandboxedKey);
        const Snapshot machine64Before = TakeSnapshot(kMachine64, kSandboxedKey);
        if (!s.entries.empty()) {
            ASSERT_NE(machine32Before, machine64Before) << "the two machine views are one key";
        }

        {
            RunningProgram program(ProgramPath());
            ASSERT_TRUE(program.Started()) << ProgramPath();
            Wizard wizard(program);
            ASSERT_TRUE(wizard.Show());
            ASSERT_TRUE(wizard.Press(IDOK));
            ASSERT_TRUE(wizard.Shows("role"));
            ASSERT_TRUE(wizard.Press(IDOK));
            ASSERT_TRUE(wizard.Shows("journal"));
            ASSERT_TRUE(wizard.Type(IDC_JOURNAL_DIR, "N:\\Books"));
            ASSERT_TRUE(wizard.Press(IDOK));
            ASSERT_TRUE(wizard.Shows("address book"));
            ASSERT_TRUE(wizard.Press(IDOK));
            ASSERT_TRUE(wizard.Answer(IDYES));
            ASSERT_TRUE(wizard.EndsWithZero());
        }

        EXPECT_EQ(ReadRaw(kUser, config::kFaxKey, config::kJournalDirValue),
                  StoredValue(REG_SZ, SzData("N:\\Books")));
        EXPECT_EQ(ReadRaw(kUser, config::kAddressBookKey, config::kAddressBookValue),
                  StoredValue(REG_SZ, SzData(kBook)));
        EXPECT_EQ(ReadRaw(kUser, config::kFaxKey, config::kReceive1Value),
                  StoredValue(REG_DWORD, DwordData(1)));
        EXPECT_EQ(ReadRaw(kUser, config::kFaxKey, config::kSend2Value),
                  StoredValue(REG_DWORD, DwordData(0)));
        EXPECT_EQ(TakeSnapshot(kMachine32, kSandboxedKey), machine32Before);
        EXPECT_EQ(TakeSnapshot(kMachine64, kSandboxedKey), machine64Before);
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::TakeDriverArguments(argc, argv);
    return RUN_ALL_TESTS();
}
