// The wizard's flow over the four real pages, run modally in this process: Back on the welcome
// page, the cancel question, the completions and checks before moving on, the journal text and
// the working pair that follow the role, the finish with its question and what saving gets, a
// failed save; and the application's own assembly of the wizard: page order, the loaded values
// on the pages, the boxes owned by the wizard.
#include "app/LanAssistApp.h"
#include "framework/StringTable.h"
#include "maindlg/win/LanAssistDlg.h"
#include "maindlg/win/LanAssistPages.h"
#include "res/resource.h"
#include "support/FakeWizardApp.h"
#include "support/MessageBoxDriver.h"
#include "support/MessagePump.h"
#include "support/Platform.h"
#include "support/ProgramDriver.h"
#include "support/WindowText.h"
#include "support/WizardDriver.h"
#include <gtest/gtest.h>
#include <thread>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace maindlg {

// Saving's arguments as the failure messages compare and print them.
bool operator==(const SaveArgs& a, const SaveArgs& b) {
    // Both operators stand in the namespace of SaveArgs, where argument-dependent lookup finds
    // them from inside the vector comparison and the GoogleTest printer.
    return a.addressBook == b.addressBook && a.journalDir == b.journalDir &&
           a.changed == b.changed && a.role == b.role && a.both == b.both;
}

std::ostream& operator<<(std::ostream& out, const SaveArgs& saved) {
    // The values print in the order the expected braces of the case table use: book, journal,
    // changed, role, both.
    return out << "{" << saved.addressBook << ", " << saved.journalDir << ", " << saved.changed
               << ", " << saved.role << ", " << saved.both << "}";
}

} // namespace maindlg

namespace {

using testing_support::WaitFor;

// The application object for the whole program, with the instance class that template 101
// names registered.
app::CLanAssistApp g_app;
// Runs before main, and after g_app is constructed, because objects of one source file are
// initialised in the order of their definitions.
const BOOL g_registered = g_app.InitApplication();

constexpr DWORD kComCtl6 = 0x00060000;

// Fixture paths of drive N: and C: that pass their checks, and two that do not.
constexpr const char* kStartJournal = "C:\\FaxLocal";
constexpr const char* kStartBook = "N:\\Adr\\Adressen.dbf";
// The two defaults are handed to FakeWizardApp by the tests. They differ from the start paths, so
// a completed prompt cannot be mistaken for a loaded value.
constexpr const char* kDefaultJournal = "N:\\Fax";
constexpr const char* kDefaultBook = "N:\\Books\\Plain\\KaploAdr.dbf";
// Passes the check but is neither the loaded journal nor the default one, so finishing with it
// counts as a change.
constexpr const char* kOtherJournal = "N:\\Books";
// Refused with IDS_JOURNAL_NOT_FOUND.
constexpr const char* kMissingJournal = "N:\\Fehlt";
// Refused with IDS_BOOK_READ_ONLY.
constexpr const char* kReadOnlyBook = "N:\\Adr\\ReadOnly.dbf";
// Passes the check. It serves as the other role's book, to tell the two working pairs apart.
constexpr const char* kOtherBook = "N:\\Adr\\Adr.txt";

// What a script's run ends with when the wizard is still open after it.
constexpr INT_PTR kStillOpen = 99;
// Taken from the WM_APP range, which Windows leaves to applications, so no system message can
// start the script.
constexpr UINT kRunScript = WM_APP + 1;

using maindlg::kAddressBookPage;
using maindlg::kJournalPage;
using maindlg::kRolePage;
using maindlg::kWelcomePage;

// Flags take part in the comparison, so the right text with the wrong buttons or icon still fails.
struct Shown {
    unsigned id, flags;
    bool operator==(const Shown& other) const { return id == other.id && flags == other.flags; }
};

// The stream goes back to decimal after the flags, otherwise later numbers in the same failure
// message would print in hexadecimal.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << "{" << shown.id << ", 0x" << std::hex << shown.flags << std::dec << "}";
}

// Messages recorded with whether the hourglass was up, and answered by id (OK for any other).
class AnsweredMessages : public base::Messages {
public:
    int ShowMessage(unsigned stringId, unsigned flags) override {
        m_shown.push_back({stringId, flags});
        // The cursor is read during the call, while the caller's hourglass would still be set.
        // Comparing handles works because LoadCursor returns the same shared handle for a system
        // cursor each time.
        m_waitCursor.push_back(GetCursor() == LoadCursor(nullptr, IDC_WAIT));
        auto answer = m_answers.find(stringId);
        return answer == m_answers.end() ? base::kIdOk : answer->second;
    }

    std::map<unsigned, int> m_answers;
    // Grows in step with m_waitCursor: entry i of both belongs to the same message.
    std::vector<Shown> m_shown;
    // For each message: whether the hourglass was up as it showed.
    std::vector<bool> m_waitCursor;
};

using testing_support::FakeWizardApp;

// The main wizard that runs the test's script once its modal loop runs.
class CScriptedWizard : public maindlg::CLanAssistDlg {
public:
    CScriptedWizard(maindlg::WizardApp& app, maindlg::CLanAssistPages& pages,
                    std::function<void(CScriptedWizard&)> script)
        : maindlg::CLanAssistDlg(app, pages), m_script(std::move(script)) {}

    BOOL OnInitDialog() override {
        const BOOL result = maindlg::CLanAssistDlg::OnInitDialog();
        // Posted, not called directly: the message waits in the queue until the modal loop fetches
        // it, so the script meets a wizard that has finished opening.
        PostMessageA(m_hWnd, kRunScript, 0, 0);
        return result;
    }

    // The three button helpers return after the wizard has handled the command, message and answer
    // included, so a script can check the outcome on its next line.
    void Ok() { Command(IDOK); }
    void Back() { Command(IDC_WIZARD_BACK); }
    void Cancel() { Command(IDCANCEL); }
    // BM_CLICK makes the button act as if the user had pressed it, so the page is notified as well
    // as the button changed.
    void Click(int page, int id) { ::SendMessageA(Item(page, id), BM_CLICK, 0, 0); }
    // Replaces the whole entry and does not add to it.
    void Type(int page, int id, const std::string& text) {
        ::SetWindowTextA(Item(page, id), text.c_str());
    }
    std::string Field(int page, int id) const { return fw::GetWindowTextOf(Item(page, id)); }
    int Current() const { return GetCurrentIndex(); }
    // Visibility stands for "not ended yet", since EndDialog hides the window at once while its
    // handle stays valid for the rest of the script.
    bool Open() const { return IsWindowVisible(m_hWnd) != FALSE; }
    bool BackEnabled() const { return IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_WIZARD_BACK)); }
    std::string OkText() const { return fw::GetWindowTextOf(::GetDlgItem(m_hWnd, IDOK)); }
    // Unlike Item this does not wait: a page that has no window yet simply counts as not shown.
    bool PageShown(int page) const { return IsWindowVisible(GetPage(page)->GetSafeHwnd()); }

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
        if (msg != kRunScript)
            return maindlg::CLanAssistDlg::OnMessage(msg, wp, lp, result);
        // The script runs to its end inside this one message. If it closed the wizard, the result
        // it produced stands, such as IDCANCEL after a confirmed Cancel. If not, the wizard is
        // ended here with kStillOpen, so that DoModal returns and the case can tell the two apart.
        m_script(*this);
        // The system hides a dialog that has ended.
        if (Open())
            EndDialog(kStillOpen);
        result = 0;
        return true;
    }

private:
    // Sends what a pressed button would send, straight to the dialog. It therefore arrives even
    // when the button is disabled, which is why scripts check BackEnabled separately.
    void Command(int id) {
        ::SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, id)));
    }
    // A page not shown yet is the one after the shown page, which the wizard makes on its timer
    // while the user reads: the script runs the wizard's messages until the page is there, and
    // reads what the user would find on it.
    HWND Item(int page, int id) const {
        HWND window = nullptr;
        // The condition stores the handle as it tests it, so the window found is the one used
        // below. ADD_FAILURE records the fault without leaving the function, as GoogleTest's fatal
        // assertions need a function that returns void.
        if (!testing_support::PumpUntil(
                [&] { return (window = GetPage(page)->GetSafeHwnd()) != nullptr; }))
            ADD_FAILURE() << "the wizard did not make page " << page;
        return ::GetDlgItem(window, id);
    }

    std::function<void(CScriptedWizard&)> m_script;
};

// The role and the two paths loaded at start; an empty path is one that was not stored.
struct Start {
    // Role 1 is the server and 0 the client; channels is 1 for both channels and otherwise 0.
    int role, channels;
    const char* journal;
    const char* book;
    // The other role's working address book, when it is not the loaded one.
    const char* otherRoleBook = nullptr;
};

// The server and client starts share one pair of paths, so a question at the end of a run comes
// from what the script did and not from the start.
constexpr Start kServer{1, 0, kStartJournal, kStartBook};
// Without stored paths the pages open with their prompts.
constexpr Start kServerWithoutPaths{1, 0, "", ""};
constexpr Start kClient{0, 0, kStartJournal, kStartBook};

std::string Prompt(unsigned id) {
    return fw::LoadStr(id);
}

// The journal page's text for the role: each begins with its own first line.
bool ShowsServerText(const CScriptedWizard& w) {
    // The position must be 0. The client's text contains this same phrase after "Sie das", so a
    // search that accepted any position would take the client's text for the server's.
    return w.Field(kJournalPage, IDC_JOURNAL_TEXT)
               .find("Verzeichnis f\xFCr das KAPLO! Faxjournals") == 0;
}
// The letters after the escapes, r and h, are not hexadecimal digits, so these literals need no
// split after the umlaut.
bool ShowsClientText(const CScriptedWizard& w) {
    return w.Field(kJournalPage, IDC_JOURNAL_TEXT)
               .find("W\xE4hlen Sie das Verzeichnis f\xFCr das KAPLO! Faxjournals") == 0;
}

// From the welcome page to the address book page, with the journal entry typed on the way.
void ToBookWithJournal(CScriptedWizard& w, const std::string& journal) {
    // The first press leads to the role page, the second to the journal page. The third, after the
    // entry is typed, runs the journal check, so the path must be one that passes.
    w.Ok();
    w.Ok();
    w.Type(kJournalPage, IDC_JOURNAL_DIR, journal);
    w.Ok();
    // A failure here leaves this helper but not the calling script, which goes on and may report
    // follow-up failures.
    ASSERT_EQ(w.Current(), kAddressBookPage);
}

const Shown kAskCancel{IDS_ASK_CANCEL, base::kMbYesNoQuestion};
// Three answers are possible: Yes saves and closes, No closes without saving, Cancel stays on the
// address book page.
const Shown kAskSave{IDS_ASK_SAVE, base::kMbYesNoCancelQuestion};

struct Case {
    // Names the case in each failure reported while it runs.
    const char* what;
    Start start;
    std::map<unsigned, int> answers;
    // What the fake application reports when asked to save. The attempt is recorded in either
    // case.
    bool saveSucceeds;
    std::function<void(CScriptedWizard&)> script;
    // The button id the wizard ended with, or kStillOpen when the script left it open.
    INT_PTR result;
    // The complete list in order: an extra message fails the case just as a missing one does.
    std::vector<Shown> shown;
    // Empty when the case must not save at all.
    std::vector<maindlg::SaveArgs> saved;
};

// Runs the main wizard over the four real pages, with the settings loaded as the start says, and
// the script once its modal loop runs; the wizard's result.
INT_PTR RunWizard(FakeWizardApp& app, const Start& start,
                  const std::function<void(CScriptedWizard&)>& script) {
    // A reference into the application, so the wizard built below reads these very settings.
    config::LanSettings& settings = app.m_settings;
    settings.m_nRole = start.role;
    settings.m_nChannels = start.channels;
    settings.m_strJournalDir = start.journal;
    settings.m_strAddressBook = start.book;
    // Must follow the stored values, from which the working pairs of both roles are made. An empty
    // path is replaced by its prompt, which is what the page then shows.
    config::PrepareCopies(settings, Prompt(IDS_PROMPT_JOURNAL), Prompt(IDS_PROMPT_ADDRESSBOOK));
    // Comes after the copies so that it replaces the one just made. A start with role 0 and
    // kOtherBook keeps kStartBook for the client and gives kOtherBook to the server.
    if (start.otherRoleBook != nullptr) {
        if (maindlg::IsServer(start.role))
            settings.SetAddressBookClient(start.otherRoleBook);
        else
            settings.SetAddressBookServer(start.otherRoleBook);
    }

    // Declared before the wizard that refers to it, so it is destroyed after it.
    maindlg::CLanAssistPages pages(app, kComCtl6);
    CScriptedWizard wizard(app, pages, script);
    const INT_PTR result = wizard.DoModal();
    // The page windows go while the wizard and the page objects still exist.
    wizard.DestroyPages();
    return result;
}

TEST(WizardFlow, MovesChecksKeepsThePairOfEachRoleAndFinishesAsAnswered) {
    const Case cases[] = {
        {"Back is disabled on the welcome page only",
         kServer,
         {},
         true,
         [](CScriptedWizard& w) {
             // Back is checked three times: disabled on opening, enabled one page on, and disabled
             // again after the return.
             EXPECT_EQ(w.Current(), kWelcomePage);
             EXPECT_FALSE(w.BackEnabled());
             w.Ok();
             EXPECT_TRUE(w.BackEnabled());
             w.Back();
             EXPECT_EQ(w.Current(), kWelcomePage);
             EXPECT_FALSE(w.BackEnabled());
         },
         kStillOpen,
         {},
         {}},
        {"Cancel answered No keeps the page and its entry",
         kServer,
         {{IDS_ASK_CANCEL, base::kIdNo}},
         true,
         [](CScriptedWizard& w) {
             w.Ok();
             w.Ok();
             // Differs from the loaded journal, so a page filled anew after the refused Cancel
             // would show.
             w.Type(kJournalPage, IDC_JOURNAL_DIR, kOtherJournal);
             w.Cancel();
             EXPECT_EQ(w.Current(), kJournalPage);
             EXPECT_TRUE(w.PageShown(kJournalPage));
             EXPECT_EQ(w.Field(kJournalPage, IDC_JOURNAL_DIR), kOtherJournal);
         },
         kStillOpen,
         {kAskCancel},
         {}},
        {"Cancel answered Yes ends the wizard without saving",
         kServer,
         {{IDS_ASK_CANCEL, base::kIdYes}},
         true,
         [](CScriptedWizard& w) {
             // Cancel is pressed one page in, where nothing has been changed: the question is
             // asked all the same.
             w.Ok();
             w.Cancel();
         },
         IDCANCEL,
         {kAskCancel},
         {}},
        {"Finish with the server's values unchanged closes without a question",
         kServer,
         {},
         true,
         [](CScriptedWizard& w) {
             // Three presses move from the welcome page to the address book page, the fourth
             // finishes. The journal and address book checks run on the way and pass without a
             // message.
             for (int i = 0; i < 4; ++i)
                 w.Ok();
         },
         IDOK,
         {},
         {}},
        {"a client's channels of -1 alone do not ask",
         kClient,
         {},
         true,
         [](CScriptedWizard& w) {
             // Role and both paths stay as loaded, so the client too finishes on the fourth press
             // with nothing asked and nothing saved.
             for (int i = 0; i < 4; ++i)
                 w.Ok();
         },
         IDOK,
         {},
         {}},
        {"Finish with both entries at their defaults and no paths stored closes without a "
         "question",
         kServerWithoutPaths,
         {},
         true,
         [](CScriptedWizard& w) {
             // With nothing stored, choosing the defaults is no change. The next-but-two case has
             // the same journal entry but a stored path, and there it is one.
             ToBookWithJournal(w, kDefaultJournal);
             w.Type(kAddressBookPage, IDC_ADDRESSBOOK_FILE, kDefaultBook);
             w.Ok();
         },
         IDOK,
         {},
         {}},
        {"the default journal chosen over the stored one asks and is saved on Yes",
         kServer,
         {{IDS_ASK_SAVE, base::kIdYes}},
         true,
         [](CScriptedWizard& w) {
             // The stored journal is C:\FaxLocal and the entry N:\Fax, so the question comes
             // although the new value is the default.
             ToBookWithJournal(w, kDefaultJournal);
             w.Ok();
         },
         IDOK,
         {kAskSave},
         {{kStartBook, kDefaultJournal, false, 1, 0}}},
        {"a changed journal answered Yes is saved and closes",
         kServer,
         {{IDS_ASK_SAVE, base::kIdYes}},
         true,
         [](CScriptedWizard& w) {
             // The saved record holds the new journal beside the untouched book. Its third value
             // is false because a server that kept its role and channels has only a path to write.
             ToBookWithJournal(w, kOtherJournal);
             w.Ok();
         },
         IDOK,
         {kAskSave},
         {{kStartBook, kOtherJournal, false, 1, 0}}},
        {"a changed journal answered No closes without saving",
         kServer,
         {{IDS_ASK_SAVE, base::kIdNo}},
         true,
         [](CScriptedWizard& w) {
             // The result is IDOK as after Yes; only the empty list of saves tells the two answers
             // apart.
             ToBookWithJournal(w, kOtherJournal);
             w.Ok();
         },
         IDOK,
         {kAskSave},
         {}},
        {"a changed journal answered Cancel stays on the address book page",
         kServer,
         {{IDS_ASK_SAVE, base::kIdCancel}},
         true,
         [](CScriptedWizard& w) {
             ToBookWithJournal(w, kOtherJournal);
             w.Ok();
             // The button must still read "&Beenden", which shows that the wizard remained on its
             // last page and did not merely keep its window.
             EXPECT_EQ(w.Current(), kAddressBookPage);
             EXPECT_TRUE(w.PageShown(kAddressBookPage));
             EXPECT_EQ(w.OkText(), "&Beenden");
         },
         kStillOpen,
         {kAskSave},
         {}},
        {"a failed save tells so and stays on the address book page",
         kServer,
         {{IDS_ASK_SAVE, base::kIdYes}},
         false,
         [](CScriptedWizard& w) {
             // The save is attempted once and recorded, then refused by the fake. The error
             // follows the question, and the wizard stays open so that the user can try again.
             ToBookWithJournal(w, kOtherJournal);
             w.Ok();
             EXPECT_EQ(w.Current(), kAddressBookPage);
             EXPECT_TRUE(w.PageShown(kAddressBookPage));
             EXPECT_EQ(w.OkText(), "&Beenden");
         },
         kStillOpen,
         {kAskSave, {IDS_NOT_SAVED, base::kMbIconError}},
         {{kStartBook, kOtherJournal, false, 1, 0}}},
        {"client to server with both channels saves the role and both, paths unchanged",
         kClient,
         {{IDS_ASK_SAVE, base::kIdYes}},
         true,
         [](CScriptedWizard& w) {
             w.Ok();
             // The role is chosen before the channels, as the user would go down the page. Both
             // roles started from the same pair, so the paths saved are still the loaded ones.
             w.Click(kRolePage, IDC_ROLE_SERVER);
             w.Click(kRolePage, IDC_CHANNELS_BOTH);
             // From the role page three presses remain: to the journal, to the address book, and
             // the finish.
             for (int i = 0; i < 3; ++i)
                 w.Ok();
         },
         IDOK,
         {kAskSave},
         {{kStartBook, kStartJournal, true, 1, 1}}},
        {"a server that changes only its channels to both is asked and saves both",
         kServer,
         {{IDS_ASK_SAVE, base::kIdYes}},
         true,
         [](CScriptedWizard& w) {
             w.Ok();
             // Channels go from 0 to 1 while role and paths stay. That alone is enough for the
             // question, and sets the third saved value to true.
             w.Click(kRolePage, IDC_CHANNELS_BOTH);
             for (int i = 0; i < 3; ++i)
                 w.Ok();
         },
         IDOK,
         {kAskSave},
         {{kStartBook, kStartJournal, true, 1, 1}}},
        {"a client that stays a client and saves a new path writes its channels, all 0",
         kClient,
         {{IDS_ASK_SAVE, base::kIdYes}},
         true,
         [](CScriptedWizard& w) {
             // The counterpart of the server case with the same entry: there the third saved value
             // is false, here it is true with role and channels both 0.
             ToBookWithJournal(w, kOtherJournal);
             w.Ok();
         },
         IDOK,
         {kAskSave},
         {{kStartBook, kOtherJournal, true, 0, 0}}},
        {"after a switch of role the address book page shows that role's book, and Finish "
         "saves it",
         {0, 0, kStartJournal, kStartBook, kOtherBook},
         {{IDS_ASK_SAVE, base::kIdYes}},
         true,
         [](CScriptedWizard& w) {
             w.Ok();
             // The start loads a client, so kOtherBook lies in the server's pair and comes into
             // use with this click.
             w.Click(kRolePage, IDC_ROLE_SERVER);
             w.Ok();
             // Read from the journal page, before the address book page is shown: its window
             // already carries the new role's book. The same check after the next step shows that
             // arriving there does not change it.
             EXPECT_EQ(w.Field(kAddressBookPage, IDC_ADDRESSBOOK_FILE), kOtherBook);
             w.Ok();
             EXPECT_EQ(w.Field(kAddressBookPage, IDC_ADDRESSBOOK_FILE), kOtherBook);
             w.Ok();
         },
         IDOK,
         {kAskSave},
         {{kOtherBook, kStartJournal, true, 1, 0}}},
        {"Back runs no check: a missing journal folder and the two prompts go back unasked",
         {1, 0, "", ""},
         {},
         true,
         [](CScriptedWizard& w) {
             w.Ok();
             w.Ok();
             // Next would refuse this folder with a message. The empty list of messages for this
             // case proves that Back never got as far as a check.
             w.Type(kJournalPage, IDC_JOURNAL_DIR, kMissingJournal);
             w.Back();
             EXPECT_EQ(w.Current(), kRolePage);
             w.Ok();
             // The refused path is kept as typed, so the user finds the entry again.
             EXPECT_EQ(w.Field(kJournalPage, IDC_JOURNAL_DIR), kMissingJournal);
             // Next would turn the prompt into the default directory. Going back must leave it a
             // prompt, which the check after the return confirms.
             w.Type(kJournalPage, IDC_JOURNAL_DIR, Prompt(IDS_PROMPT_JOURNAL));
             w.Back();
             EXPECT_EQ(w.Current(), kRolePage);
             w.Ok();
             EXPECT_EQ(w.Field(kJournalPage, IDC_JOURNAL_DIR), Prompt(IDS_PROMPT_JOURNAL));
             // A path that passes is needed here to get on to the address book page.
             w.Type(kJournalPage, IDC_JOURNAL_DIR, kStartJournal);
             w.Ok();
             ASSERT_EQ(w.Current(), kAddressBookPage);
             EXPECT_EQ(w.Field(kAddressBookPage, IDC_ADDRESSBOOK_FILE),
                       Prompt(IDS_PROMPT_ADDRESSBOOK));
             w.Back();
             EXPECT_EQ(w.Current(), kJournalPage);
             w.Ok();
             // The address book prompt also survives Back and the return; its default is filled in
             // by Finish.
             EXPECT_EQ(w.Field(kAddressBookPage, IDC_ADDRESSBOOK_FILE),
                       Prompt(IDS_PROMPT_ADDRESSBOOK));
             // Finish would refuse this file as read-only, Back lets it go.
             w.Type(kAddressBookPage, IDC_ADDRESSBOOK_FILE, kReadOnlyBook);
             w.Back();
             EXPECT_EQ(w.Current(), kJournalPage);
         },
         kStillOpen,
         {},
         {}},
        {"each role keeps its own pair across a change of role",
         kClient,
         {},
         true,
         [](CScriptedWizard& w) {
             w.Ok();
             w.Ok();
             // Changes the client's pair alone. The server's journal, read after the switch, must
             // still be C:\FaxLocal.
             w.Type(kJournalPage, IDC_JOURNAL_DIR, kOtherJournal);
             w.Back();
             w.Click(kRolePage, IDC_ROLE_SERVER);
             w.Ok();
             EXPECT_EQ(w.Field(kJournalPage, IDC_JOURNAL_DIR), kStartJournal);
             // Item waits for the address book page to be made, so this works while the journal
             // page is showing.
             EXPECT_EQ(w.Field(kAddressBookPage, IDC_ADDRESSBOOK_FILE), kStartBook);
             w.Back();
             w.Click(kRolePage, IDC_ROLE_CLIENT);
             w.Ok();
             // The typed N:\Books comes back with the client role, so leaving the page stored it
             // in that role's pair.
             EXPECT_EQ(w.Field(kJournalPage, IDC_JOURNAL_DIR), kOtherJournal);
         },
         kStillOpen,
         {},
         {}},
        {"the journal text follows the role on every arrival from the role page",
         kClient,
         {},
         true,
         [](CScriptedWizard& w) {
             w.Ok();
             w.Ok();
             // The text is checked three times, client, server and client again, so that one set
             // only when the page is first made would fail.
             EXPECT_TRUE(ShowsClientText(w));
             w.Back();
             w.Click(kRolePage, IDC_ROLE_SERVER);
             w.Ok();
             EXPECT_TRUE(ShowsServerText(w));
             w.Back();
             w.Click(kRolePage, IDC_ROLE_CLIENT);
             w.Ok();
             EXPECT_TRUE(ShowsClientText(w));
         },
         kStillOpen,
         {},
         {}},
        {"the journal prompt 550 becomes the default directory before the check",
         {1, 0, "", kStartBook},
         {},
         true,
         [](CScriptedWizard& w) {
             w.Ok();
             w.Ok();
             // First the prompt, as no journal was stored, then after Next the default N:\Fax. The
             // completion must come before the check, because the prompt is no directory and would
             // be refused.
             EXPECT_EQ(w.Field(kJournalPage, IDC_JOURNAL_DIR), Prompt(IDS_PROMPT_JOURNAL));
             w.Ok();
             EXPECT_EQ(w.Current(), kAddressBookPage);
             // The journal page is hidden by now but its window still exists, so its field can be
             // read.
             EXPECT_EQ(w.Field(kJournalPage, IDC_JOURNAL_DIR), kDefaultJournal);
         },
         kStillOpen,
         {},
         {}},
        {"the address book prompt 551 becomes the default file before the check",
         {1, 0, kStartJournal, ""},
         {},
         true,
         [](CScriptedWizard& w) {
             for (int i = 0; i < 3; ++i)
                 w.Ok();
             EXPECT_EQ(w.Field(kAddressBookPage, IDC_ADDRESSBOOK_FILE),
                       Prompt(IDS_PROMPT_ADDRESSBOOK));
             w.Ok();
             // The wizard has already ended here. Its windows are still there because the script
             // runs inside the dialog's own message, before DoModal can return and destroy them.
             EXPECT_EQ(w.Field(kAddressBookPage, IDC_ADDRESSBOOK_FILE), kDefaultBook);
         },
         IDOK,
         {},
         {}},
        {"a bare upper-case drive gets its backslash",
         kServer,
         {},
         true,
         [](CScriptedWizard& w) {
             // The helper requires arrival on the address book page, so the completed "N:\" has
             // passed the check too.
             ToBookWithJournal(w, "N:");
             EXPECT_EQ(w.Field(kJournalPage, IDC_JOURNAL_DIR), "N:\\");
         },
         kStillOpen,
         {},
         {}},
        {"a bare lower-case drive goes to the check as typed, which refuses it",
         kServer,
         {},
         true,
         [](CScriptedWizard& w) {
             w.Ok();
             w.Ok();
             // Only the upper-case form is completed. This entry stays "n:" in the field and
             // brings the message about the drive.
             w.Type(kJournalPage, IDC_JOURNAL_DIR, "n:");
             w.Ok();
             EXPECT_EQ(w.Field(kJournalPage, IDC_JOURNAL_DIR), "n:");
         },
         kStillOpen,
         {{IDS_JOURNAL_NO_DRIVE, base::kMbIconError}},
         {}},
        {"a refused journal keeps the wizard on its page",
         kServer,
         {},
         true,
         [](CScriptedWizard& w) {
             w.Ok();
             w.Ok();
             w.Type(kJournalPage, IDC_JOURNAL_DIR, kMissingJournal);
             w.Ok();
             EXPECT_EQ(w.Current(), kJournalPage);
             // The index and the visible page are checked separately, since one could move without
             // the other.
             EXPECT_TRUE(w.PageShown(kJournalPage));
         },
         kStillOpen,
         {{IDS_JOURNAL_NOT_FOUND, base::kMbIconError}},
         {}},
        {"a refused address book keeps the wizard on its page and nothing is asked",
         kServer,
         {},
         true,
         [](CScriptedWizard& w) {
             for (int i = 0; i < 3; ++i)
                 w.Ok();
             w.Type(kAddressBookPage, IDC_ADDRESSBOOK_FILE, kReadOnlyBook);
             // The list of messages holds the refusal alone: the check comes before the question
             // to save, so a refused file never leads to it.
             w.Ok();
             EXPECT_EQ(w.Current(), kAddressBookPage);
             EXPECT_TRUE(w.PageShown(kAddressBookPage));
         },
         kStillOpen,
         {{IDS_BOOK_READ_ONLY, base::kMbIconError}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New for each case, so that messages and saves of one run cannot count in the next.
        AnsweredMessages messages;
        messages.m_answers = c.answers;
        FakeWizardApp app(messages, kDefaultJournal, kDefaultBook);
        app.m_bSaveSucceeds = c.saveSucceeds;
        // The run must come first: the two comparisons below read what it recorded.
        EXPECT_EQ(RunWizard(app, c.start, c.script), c.result);
        EXPECT_EQ(messages.m_shown, c.shown);
        EXPECT_EQ(app.m_saved, c.saved);
    }
}

TEST(WizardFlow, TheWaitCursorIsUpWhileACheckRunsAndOnlyThen) {
    AnsweredMessages messages;
    // With No the wizard stays open after the question, and the end of the script closes it.
    messages.m_answers = {{IDS_ASK_CANCEL, base::kIdNo}};
    FakeWizardApp app(messages, kDefaultJournal, kDefaultBook);
    // The result is of no interest here; the run is made for the cursor states recorded with its
    // messages.
    RunWizard(app, kServer, [](CScriptedWizard& w) {
        w.Ok();
        w.Ok();
        w.Type(kJournalPage, IDC_JOURNAL_DIR, kMissingJournal);
        w.Ok();
        // The refused folder is replaced by a good one to reach the address book check, the second
        // place where the hourglass must be up.
        w.Type(kJournalPage, IDC_JOURNAL_DIR, kStartJournal);
        w.Ok();
        w.Type(kAddressBookPage, IDC_ADDRESSBOOK_FILE, kReadOnlyBook);
        w.Ok();
        w.Cancel();
    });
    const std::vector<Shown> shown = {{IDS_JOURNAL_NOT_FOUND, base::kMbIconError},
                                      {IDS_BOOK_READ_ONLY, base::kMbIconError},
                                      kAskCancel};
    // Compared before the cursor states, which mean something only if these three messages came in
    // this order.
    EXPECT_EQ(messages.m_shown, shown);
    // The extra parentheses keep the commas of the braces from being read as further arguments of
    // the macro.
    EXPECT_EQ(messages.m_waitCursor, (std::vector<bool>{true, true, false}))
        << "the hourglass while each check's message shows, not at the question to cancel";
}

// What a second thread saw of the assembled wizard, page by page.
struct SeenWizard {
    // All start as false, so a step the driver did not reach fails its expectation.
    bool welcomeFirst = false, roleSecond = false, journalThird = false, bookFourth = false;
    bool server = false, both = false;
    // The path pages' fields when their windows were first made (the page after the shown
    // one is made while the user reads it), and on arrival on the journal page.
    std::string journalAtOpen, bookAtOpen, journal, book;
    HWND wizard = nullptr;
    testing_support::SeenBox cancelBox;
    // What the driver said of the steps that did not come.
    std::vector<std::string> faults;
};

// The button belongs to the wizard's thread. SendMessage waits until that thread, running its
// modal loop, has answered.
bool Checked(HWND button) {
    return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Goes through the wizard with Next, reading each page, and ends it with Cancel and Yes; a
// wizard still open after that is asked to close, so that the test fails instead of hanging.
SeenWizard DriveAssembledWizard() {
    using testing_support::Page;
    using testing_support::TextOf;
    SeenWizard seen;
    const testing_support::RunningProgram thisProcess;
    // Faults are collected here and reported by the test's own thread once this one has ended.
    testing_support::WizardDriver driver(
        thisProcess, [&](const std::string& why) { seen.faults.push_back(why); });
    if (!driver.Show())
        return seen;
    seen.wizard = driver.Window();
    seen.welcomeFirst = driver.Shows(Page::Welcome);
    // The page is looked at only if the step to it succeeded.
    seen.roleSecond = driver.Next(1) && driver.Shows(Page::Role);
    seen.server = Checked(driver.Control(IDC_ROLE_SERVER));
    seen.both = Checked(driver.Control(IDC_CHANNELS_BOTH));
    // Read while the role page still shows: this is the value the page received when its window
    // was made, before any arrival could refresh it.
    seen.journalAtOpen = TextOf(driver.PageControl(Page::Journal, IDC_JOURNAL_DIR));
    seen.journalThird = driver.Next(1) && driver.Shows(Page::Journal);
    // The same for the address book, which is made while the journal page shows.
    seen.bookAtOpen = TextOf(driver.PageControl(Page::AddressBook, IDC_ADDRESSBOOK_FILE));
    seen.journal = TextOf(driver.PageControl(Page::Journal, IDC_JOURNAL_DIR));
    seen.book = TextOf(driver.PageControl(Page::AddressBook, IDC_ADDRESSBOOK_FILE));
    seen.bookFourth = driver.Next(1) && driver.Shows(Page::AddressBook);
    // The question appears in answer to the click, so Answer comes second. It presses Yes and
    // leaves what it saw of the box in cancelBox.
    if (driver.Click(IDCANCEL))
        driver.Answer(IDYES, &seen.cancelBox);
    HWND wizard = seen.wizard;
    if (!WaitFor([&] { return !IsWindow(wizard) || !IsWindowVisible(wizard); }))
        PostMessageA(wizard, WM_CLOSE, 0, 0);
    return seen;
}

TEST(WizardAssembly, AddsThePagesInWizardOrderWithTheLoadedRoleAndItsPair) {
    struct AssemblyCase {
        const char* what;
        int role, channels;
        const char* journal;
        const char* book;
    } cases[] = {
        // The pairs differ, so that the wrong one would show.
        {"loaded server with both channels shows the server pair", 1, 1, kDefaultJournal,
         kDefaultBook},
        {"loaded client shows the client pair", 0, 0, kStartJournal, kStartBook},
    };
    for (const AssemblyCase& c : cases) {
        SCOPED_TRACE(c.what);
        app::CLanAssistApp app;
        // The members are set directly in place of loading them. Both pairs are filled whatever
        // the role, so the wizard has to pick the right one.
        app.m_nRole = c.role;
        app.m_nChannels = c.channels;
        app.m_strJournalDirClient = kStartJournal;
        app.m_strAddressBookClient = kStartBook;
        app.m_strJournalDirServer = kDefaultJournal;
        app.m_strAddressBookServer = kDefaultBook;
        app.m_strJournalDirAtStart = kStartJournal;
        app.m_strAddressBookAtStart = kStartBook;

        SeenWizard seen;
        // RunWizard blocks this thread until the wizard closes, so the reading and clicking must
        // be done by a second one, started beforehand.
        std::thread driver([&] { seen = DriveAssembledWizard(); });
        app.RunWizard();
        // The second thread writes seen through a reference. It may be read only after this join.
        driver.join();

        // The wizard is gone once RunWizard returns, so the application must no longer point to
        // it.
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_TRUE(seen.welcomeFirst);
        EXPECT_TRUE(seen.roleSecond);
        EXPECT_TRUE(seen.journalThird);
        EXPECT_TRUE(seen.bookFourth);
        EXPECT_EQ(seen.server, c.role != 0);
        EXPECT_EQ(seen.both, c.channels != 0);
        // For the server case this is N:\Fax, for the client C:\FaxLocal, both when the page is
        // made and on arrival.
        EXPECT_EQ(seen.journalAtOpen, c.journal);
        EXPECT_EQ(seen.bookAtOpen, c.book);
        EXPECT_EQ(seen.journal, c.journal);
        EXPECT_EQ(seen.book, c.book);
        // What follows describes the box, so the test stops here if none was found.
        ASSERT_TRUE(seen.cancelBox.found);
        EXPECT_EQ(seen.cancelBox.text, fw::LoadStr(IDS_ASK_CANCEL));
        // Yes and No without Cancel are the buttons that kMbYesNoQuestion asks for.
        EXPECT_TRUE(seen.cancelBox.hasYes && seen.cancelBox.hasNo && !seen.cancelBox.hasCancel);
        EXPECT_EQ(seen.cancelBox.owner, seen.wizard) << "the box is owned by the wizard";
        for (const std::string& fault : seen.faults)
            ADD_FAILURE() << fault;
    }
}

} // namespace
