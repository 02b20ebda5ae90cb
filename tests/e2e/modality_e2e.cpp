// Every dialog, picker and box of the real LanAssist.exe is modal to the wizard: while it is
// open the wizard's window is disabled, so that no click reaches it, and once it closes the
// wizard is enabled and in front again.
#include "res/resource.h"
#include "support/DemoInstallation.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include "support/PickerDriver.h"
#include "support/ProgramDriver.h"
#include "support/RegistrySandbox.h"
#include "support/SeededRun.h"
#include "support/WizardDriver.h"
#include <windows.h>
#include <dlgs.h>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// Not there on drive N:, so that the journal check refuses it with message 1101.
const char* const kMissingJournal = "N:\\Fehlt";

// One window per case. The test calls open, polls find until the window shows, and hands that same
// handle to close, all on a program started for that case alone, so a route in open always begins
// at the welcome page.
struct Case {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    const char* what;
    // From the wizard's first page to where the window opens, then opening it.
    std::function<bool(const WizardDriver&)> open;
    // The open window, or nullptr while it is not (yet) there.
    std::function<HWND(const WizardDriver&)> find;
    // Closes it so that the wizard stays open.
    std::function<void(HWND)> close;
};

// Posts the command a click on the button would send, so the test does not wait for the other
// process to finish handling it. The caller has to poll for the window to go.
void PressButton(HWND window, int id) {
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

// The list is built on the first call, so the suite's instantiation does not depend on the order
// in which globals are initialised. The two questions are closed with the answer that keeps the
// wizard open: Cancel for 1020 and No for 1023.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"AddressBookChooser", "the address book chooser",
         [](const WizardDriver& w) { return w.Next(3) && w.Click(IDC_ADDRESSBOOK_BROWSE); },
         [](const WizardDriver& w) { return w.Program().FindDialogWith(cmb13); },
         [](HWND chooser) { PressButton(chooser, IDCANCEL); }},
        {"FolderBrowser", "the folder browser",
         [](const WizardDriver& w) { return w.Next(2) && w.Click(IDC_JOURNAL_BROWSE); },
         [](const WizardDriver& w) { return w.Program().FindDialogWith(kBrowseTree); },
         [](HWND browser) { PressButton(browser, IDCANCEL); }},
        {"AboutBox", "the About box", [](const WizardDriver& w) { return w.OpenAbout(); },
         [](const WizardDriver& w) { return w.FindAbout(); },
         [](HWND about) { PressButton(about, IDOK); }},
        {"CheckMessage", "the journal check's message 1101",
         [](const WizardDriver& w) {
             // Next(2) leads from the welcome page over the role page to the journal page. IDOK
             // then tries to leave it, which runs the check on the typed folder.
             return w.Next(2) && w.Type(IDC_JOURNAL_DIR, kMissingJournal) && w.Click(IDOK);
         },
         [](const WizardDriver& w) { return FindBoxOf(w.Program(), IDS_JOURNAL_NOT_FOUND); },
         [](HWND box) { testing_support::AnswerMessageBox(box, IDOK); }},
        {"SaveQuestion", "question 1020 on Finish",
         [](const WizardDriver& w) {
             // The journal page is left by Next(1) with a folder that passes the check. On the
             // address book page, the last one, IDOK means Finish and brings up the question.
             return w.Next(2) && w.Type(IDC_JOURNAL_DIR, "N:\\Books") && w.Next(1) && w.Click(IDOK);
         },
         [](const WizardDriver& w) { return FindBoxOf(w.Program(), IDS_ASK_SAVE); },
         [](HWND box) { testing_support::AnswerMessageBox(box, IDCANCEL); }},
        {"CancelQuestion", "question 1023 on Cancel",
         [](const WizardDriver& w) { return w.Click(IDCANCEL); },
         [](const WizardDriver& w) { return FindBoxOf(w.Program(), IDS_ASK_CANCEL); },
         [](HWND box) { testing_support::AnswerMessageBox(box, IDNO); }},
    };
    return cases;
}

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class Modality : public ::testing::TestWithParam<Case> {};

TEST_P(Modality, TheWizardTakesNoInputWhileItIsOpenAndIsInFrontAfter) {
    const Case& c = GetParam();
    SeededRun run(Server1());
    ASSERT_TRUE(run.Start()) << run.Fault();
    RunningProgram& program = run.Program();
    WizardDriver wizard(program);
    ASSERT_TRUE(wizard.Show()) << "the wizard with a page did not show";
    const HWND window = wizard.Window();
    // The starting state: only because the wizard is enabled here does finding it disabled later
    // say something about the opened window.
    ASSERT_TRUE(IsWindowEnabled(window));

    ASSERT_TRUE(c.open(wizard)) << "could not open " << c.what;
    HWND open = nullptr;
    // A dialog can exist before it is shown, so both are awaited. The lambda stores the handle in
    // open, which the checks below and close then use.
    ASSERT_TRUE(WaitFor(
        [&] {
            open = c.find(wizard);
            return open != nullptr && IsWindowVisible(open);
        },
        kStartTimeoutMs))
        << c.what << " did not show";
    EXPECT_EQ(GetWindow(open, GW_OWNER), window) << c.what << " belongs to the wizard";
    EXPECT_FALSE(IsWindowEnabled(window))
        << "the wizard takes input while " << c.what << " is open";

    c.close(open);
    // A hidden window counts as closed, because a dialog is hidden first and destroyed only when
    // its modal loop has ended.
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(open) || !IsWindowVisible(open); }, kStepTimeoutMs))
        << c.what << " stayed open";
    ASSERT_TRUE(SyncWith(window, kStepTimeoutMs)) << "the wizard hangs after " << c.what;
    // Polled, as the enabling and the activation happen in the other process and may lag behind
    // the hiding of the window.
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(window) != FALSE; }, kStepTimeoutMs))
        << "the wizard stays disabled after " << c.what;
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == window; }, kStepTimeoutMs))
        << "the wizard is not in front after " << c.what;

    // Ends as a user would: Cancel, Yes.
    ASSERT_TRUE(wizard.Click(IDCANCEL));
    const HWND ask = testing_support::WaitForBoxOf(program, IDS_ASK_CANCEL);
    ASSERT_NE(ask, nullptr);
    testing_support::AnswerMessageBox(ask, IDYES);
    // Starts at a value other than 0, so that an exit code never filled in cannot pass for
    // success.
    DWORD code = 99;
    ASSERT_TRUE(program.WaitForExit(kStepTimeoutMs, code)) << "the program did not end";
    EXPECT_EQ(code, 0u);
}

INSTANTIATE_TEST_SUITE_P(Windows, Modality, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
