// The wizard's flow in the real LanAssist.exe, played from this second process: each scenario
// seeds the registry, starts the program and runs its steps (press, type, answer a message
// box, look at texts, states and the page shown), then looks at the registry and the files.
#include "config/RegistryLayout.h"
#include "framework/StringTable.h"
#include "res/resource.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include "support/ProgramDriver.h"
#include "support/DemoInstallation.h"
#include "support/RegistrySandbox.h"
#include "support/Screenshot.h"
#include "support/WindowText.h"
#include "support/WizardDriver.h"
#include <windows.h>
#include <dlgs.h>
#include <shlobj.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace registry_sandbox;
using namespace demo_installation;
using testing_support::MarkOf;
using testing_support::NameOf;
using testing_support::Page;
using testing_support::ProgramPath;
using testing_support::RunningProgram;
using testing_support::SeenBox;
using testing_support::TextOf;

namespace {

using testing_support::kStartTimeoutMs;
using testing_support::kStepTimeoutMs;

enum class Act {
    Click,       // BM_CLICK to a wizard button or a control of the shown page
    Type,        // WM_SETTEXT to an edit field of the shown page
    Box,         // a message box with the text of a string id; press a button of it
    Choose,      // the address book chooser: a name typed into it and confirmed
    Text,        // the text of a control (a string id's text, or a literal)
    TextStarts,  // the text of a control begins with a literal
    Enabled,     // enabled state of a control
    Checked,     // check state of a button
    ShowsPage,   // the page shown
    Shot,        // screenshot of the wizard
    Keys,        // characters posted one by one to an emptied edit field, as typing does
    KeyIn,       // a click into a control of the shown page, then one key pressed there
    Close,       // the close command of the wizard's window
    Minimize,    // the wizard minimised, as a user leaves it
    SecondStart, // a second start ends at once and brings the wizard to the front
    Exit,        // the program ends with an exit code
    Unchanged,   // after the end: the registry below Software\GEP as seeded
    RegSz,       // after the end: a string value of the current user
    RegDword,    // after the end: a number value of the current user
    FileSize,    // after the end: a file and its size
    NoFile,      // after the end: nothing under a path
    Removed,     // a file that an earlier run left deleted, so that the program has to make it
};

// One step. Texts may start with <appdata>, the user's application-data folder; the default
// locations lie there.
struct Step {
    Step(Act act, int id = 0, std::string text = std::string(), UINT stringId = 0, int number = 0,
         std::string name = std::string())
        : act(act), id(id), text(std::move(text)), stringId(stringId), number(number),
          name(std::move(name)) {}
    Act act;
    int id;           // control id, or the buttons and icon of a box (MB_ flags; 0: any)
    std::string text; // literal text, registry key, file path, name typed into the chooser
    UINT stringId;    // a text from the string table instead of the literal
    int number;       // button to press, expected state, number, size, exit code
    std::string name; // registry value name, screenshot name, name the chooser opens with
};
using Steps = std::vector<Step>;

Step Click(int id) {
    return {Act::Click, id};
}
Step Type(int id, const std::string& text) {
    return {Act::Type, id, text};
}
Step Box(UINT stringId, int answer, UINT style = 0) {
    return {Act::Box, static_cast<int>(style), "", stringId, answer};
}
// The chooser opens with a name, gets another typed in (UTF-8, typed in the chooser's own
// characters) and confirmed; when nothing exists under that, the system asks whether to create
// it, which is answered Yes.
Step Choose(const std::string& opensWith, const std::string& typed, bool asksToCreate) {
    return {Act::Choose, 0, typed, IDS_CHOOSER_TITLE, asksToCreate ? 1 : 0, opensWith};
}
Step Text(int id, const std::string& text) {
    return {Act::Text, id, text};
}
Step TextOfId(int id, UINT stringId) {
    return {Act::Text, id, "", stringId};
}
Step TextStarts(int id, const std::string& text) {
    return {Act::TextStarts, id, text};
}
Step Enabled(int id, bool enabled) {
    return {Act::Enabled, id, "", 0, enabled ? 1 : 0};
}
Step Checked(int id, bool checked) {
    return {Act::Checked, id, "", 0, checked ? BST_CHECKED : BST_UNCHECKED};
}
Step Shows(Page page) {
    return {Act::ShowsPage, MarkOf(page), NameOf(page)};
}
Step Shot(const std::string& name) {
    return {Act::Shot, 0, "", 0, 0, name};
}
Step Keys(int id, const std::string& text) {
    return {Act::Keys, id, text};
}
Step KeyIn(int id, WPARAM key) {
    return {Act::KeyIn, id, "", 0, static_cast<int>(key)};
}
Step Close() {
    return {Act::Close};
}
Step Minimize() {
    return {Act::Minimize};
}
Step SecondStart() {
    return {Act::SecondStart};
}
Step Exit(int code) {
    return {Act::Exit, 0, "", 0, code};
}
Step Unchanged() {
    return {Act::Unchanged};
}
Step RegSz(const std::string& key, const char* name, const std::string& text) {
    return {Act::RegSz, 0, text, 0, 0, name + std::string("|") + key};
}
Step RegDword(const std::string& key, const char* name, DWORD number) {
    return {Act::RegDword, 0, "", 0, static_cast<int>(number), name + std::string("|") + key};
}
Step FileSize(const std::string& path, int size) {
    return {Act::FileSize, 0, path, 0, size};
}

Step NoFile(const std::string& path) {
    return {Act::NoFile, 0, path};
}
Step Removed(const std::string& path) {
    return {Act::Removed, 0, path};
}

struct Scenario {
    const char* name; // the test's name
    const char* what;
    std::vector<Entry> seed;
    std::vector<Step> steps;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// Seeds -----------------------------------------------------------------------------------

// What every fixture file holds: "fixture" and a line break.
constexpr int kFixtureSize = 9;
// Made by the chooser in the end-to-end folder, where nothing of that name is.
const char* const kChosenBook = "N:\\E2e\\Neu.dbf";
// The book a folder as address book gets there.
const char* const kE2eFolderBook = "N:\\E2e\\KaploAdr.dbf";

// A journal folder of the fixtures that passes every check, 258 bytes long: more than a
// registry string of the program may hold, so saving it fails.
std::string TooLongJournal() {
    std::string path = "N:\\Lang\\";
    for (int i = 0; i < 25; ++i)
        path += "Faxjournal";
    return path;
}

std::vector<Entry> Server2() {
    return Installed(kJournal, kBook, 1, 1, 1, 1);
}
std::vector<Entry> Client() {
    return Installed(kJournal, kBook, 0, 0, 0, 0);
}

// Step groups ------------------------------------------------------------------------------

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// From the welcome page on to the journal page, and on to the address book page.
std::vector<Step> ToJournal() {
    return {Click(IDOK), Shows(Page::Role), Click(IDOK), Shows(Page::Journal)};
}
std::vector<Step> ToAddressBook() {
    return ToJournal() + Steps{Click(IDOK), Shows(Page::AddressBook)};
}
// Cancel confirmed: the program ends with 0 and has written nothing.
std::vector<Step> CancelledWithoutWriting() {
    return {Click(IDCANCEL), Box(IDS_ASK_CANCEL, IDYES), Exit(0), Unchanged()};
}

// A journal entry refused with a message: the wizard stays on the page with the entry.
Scenario JournalRefused(const char* name, const char* what, const std::string& entry, UINT id,
                        const std::string& shown) {
    return {name, what, Server1(),
            ToJournal() +
                Steps{Type(IDC_JOURNAL_DIR, entry), Click(IDOK), Box(id, IDOK),
                      Shows(Page::Journal), Text(IDC_JOURNAL_DIR, shown)} +
                CancelledWithoutWriting()};
}

Scenario BookRefused(const char* name, const char* what, const std::string& entry, UINT id,
                     const std::string& shown) {
    return {name, what, Server1(),
            ToAddressBook() +
                Steps{Type(IDC_ADDRESSBOOK_FILE, entry), Click(IDOK), Box(id, IDOK),
                      Shows(Page::AddressBook), Text(IDC_ADDRESSBOOK_FILE, shown),
                      TextOfId(IDOK, IDS_END)} +
                CancelledWithoutWriting()};
}

// The existing book typed otherwise than its name, in a run whose stored book is another one:
// the page shows the book once the question to save was cancelled, Finish saves it, and no
// file of the name the typed text would give with a second extension is made.
Scenario BookTypedAsTheBook(const char* name, const char* what, const std::string& typed,
                            const std::string& notMade) {
    return {name, what, Installed(kJournal, "N:\\Adr\\Adr.txt", 1, 1, 0, 0),
            ToAddressBook() +
                Steps{Type(IDC_ADDRESSBOOK_FILE, typed), Click(IDOK), Box(IDS_ASK_SAVE, IDCANCEL),
                      Shows(Page::AddressBook), Text(IDC_ADDRESSBOOK_FILE, kBook), Click(IDOK),
                      Box(IDS_ASK_SAVE, IDYES), Exit(0),
                      RegSz(config::kAddressBookKey, config::kAddressBookValue, kBook),
                      NoFile(notMade), FileSize(kBook, kFixtureSize)}};
}

// The server role's journal text and the client role's begin with these headings.
const char* const kServerHeading = "Verzeichnis f\xFCr das KAPLO! Faxjournals";
const char* const kClientHeading = "W\xE4hlen Sie das Verzeichnis f\xFCr das KAPLO! Faxjournals";

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> scenarios = {
        {"WelcomeBackDisabled",
         "the welcome page comes first, Back is disabled there and enabled on the role page",
         Server1(),
         Steps{Shows(Page::Welcome), Enabled(IDC_WIZARD_BACK, false), Enabled(IDOK, true),
               TextOfId(IDOK, IDS_NEXT), TextOfId(IDC_WIZARD_BACK, IDS_BACK),
               TextOfId(IDCANCEL, IDS_CANCEL), Click(IDOK), Shows(Page::Role),
               Enabled(IDC_WIZARD_BACK, true), Click(IDC_WIZARD_BACK), Shows(Page::Welcome),
               Enabled(IDC_WIZARD_BACK, false)} +
             CancelledWithoutWriting()},
        {"EveryPageAndItsScreenshot", "a walk over the four pages, each one photographed",
         Server1(),
         Steps{Shows(Page::Welcome), Shot("e2e_page_welcome"), Click(IDOK), Shows(Page::Role),
               Shot("e2e_page_role"), Click(IDOK), Shows(Page::Journal),
               Text(IDC_JOURNAL_DIR, kJournal), Shot("e2e_page_journal"), Click(IDOK),
               Shows(Page::AddressBook), Text(IDC_ADDRESSBOOK_FILE, kBook), TextOfId(IDOK, IDS_END),
               Shot("e2e_page_addressbook"), Click(IDC_WIZARD_BACK), Shows(Page::Journal),
               TextOfId(IDOK, IDS_NEXT)} +
             CancelledWithoutWriting()},
        {"CancelNoStays",
         "Cancel answered No keeps the page and its entry; Yes then ends without writing",
         Server1(),
         ToJournal() +
             Steps{Type(IDC_JOURNAL_DIR, "N:\\Books"), Click(IDCANCEL), Box(IDS_ASK_CANCEL, IDNO),
                   Shows(Page::Journal), Text(IDC_JOURNAL_DIR, "N:\\Books")} +
             CancelledWithoutWriting()},
        {"CancelYesOnWelcome", "Cancel on the welcome page with Yes ends with 0, writes nothing",
         Server1(), CancelledWithoutWriting()},
        {"FinishUnchanged", "Finish with nothing changed asks nothing and writes nothing",
         Server1(), ToAddressBook() + Steps{Click(IDOK), Exit(0), Unchanged()}},
        {"ChangedJournalYes",
         "a changed journal directory, Yes to the question: both paths written, the channel "
         "values untouched (even one this program never writes)",
         Installed(kJournal, kBook, 2, 0, 0, 0),
         ToJournal() + Steps{Type(IDC_JOURNAL_DIR, "N:\\Books"), Click(IDOK),
                             Shows(Page::AddressBook), Click(IDOK), Box(IDS_ASK_SAVE, IDYES),
                             Exit(0), RegSz(config::kFaxKey, config::kJournalDirValue, "N:\\Books"),
                             RegSz(config::kAddressBookKey, config::kAddressBookValue, kBook),
                             RegDword(config::kFaxKey, config::kReceive1Value, 2),
                             RegDword(config::kFaxKey, config::kSend1Value, 0)}},
        {"ChangedJournalNo", "a changed journal directory, No to the question: nothing written",
         Server1(),
         ToJournal() + Steps{Type(IDC_JOURNAL_DIR, "N:\\Books"), Click(IDOK),
                             Shows(Page::AddressBook), Click(IDOK), Box(IDS_ASK_SAVE, IDNO),
                             Exit(0), Unchanged()}},
        {"ChangedJournalCancel",
         "a changed journal directory, Cancel to the question: the address book page stays, OK "
         "still reads Beenden, nothing written",
         Server1(),
         ToJournal() +
             Steps{Type(IDC_JOURNAL_DIR, "N:\\Books"), Click(IDOK), Shows(Page::AddressBook),
                   Click(IDOK), Box(IDS_ASK_SAVE, IDCANCEL), Shows(Page::AddressBook),
                   TextOfId(IDOK, IDS_END), Text(IDC_ADDRESSBOOK_FILE, kBook)} +
             CancelledWithoutWriting()},
        {"ClientToServerBothChannels",
         "a client becomes a server on both channels: all four channel values 1",
         Client(),
         {Click(IDOK),
          Shows(Page::Role),
          Checked(IDC_ROLE_CLIENT, true),
          Enabled(IDC_CHANNELS_ONE, false),
          Enabled(IDC_CHANNELS_BOTH, false),
          Click(IDC_ROLE_SERVER),
          Enabled(IDC_CHANNELS_BOTH, true),
          Click(IDC_CHANNELS_BOTH),
          Checked(IDC_CHANNELS_BOTH, true),
          Click(IDOK),
          Shows(Page::Journal),
          TextStarts(IDC_JOURNAL_TEXT, kServerHeading),
          Type(IDC_JOURNAL_DIR, "N:\\Books"),
          Click(IDOK),
          Shows(Page::AddressBook),
          Click(IDOK),
          Box(IDS_ASK_SAVE, IDYES),
          Exit(0),
          RegSz(config::kFaxKey, config::kJournalDirValue, "N:\\Books"),
          RegDword(config::kFaxKey, config::kReceive1Value, 1),
          RegDword(config::kFaxKey, config::kSend1Value, 1),
          RegDword(config::kFaxKey, config::kReceive2Value, 1),
          RegDword(config::kFaxKey, config::kSend2Value, 1)}},
        {"ClientToServerOneChannel",
         "a client becomes a server on one channel: the first pair 1, the second 0",
         Client(),
         {Click(IDOK), Shows(Page::Role), Click(IDC_ROLE_SERVER), Click(IDC_CHANNELS_ONE),
          Checked(IDC_CHANNELS_ONE, true), Click(IDOK), Shows(Page::Journal),
          Type(IDC_JOURNAL_DIR, "N:\\Books"), Click(IDOK), Shows(Page::AddressBook), Click(IDOK),
          Box(IDS_ASK_SAVE, IDYES), Exit(0), RegDword(config::kFaxKey, config::kReceive1Value, 1),
          RegDword(config::kFaxKey, config::kSend1Value, 1),
          RegDword(config::kFaxKey, config::kReceive2Value, 0),
          RegDword(config::kFaxKey, config::kSend2Value, 0)}},
        {"ServerToClient",
         "a server on both channels becomes a client: all four channel values 0",
         Server2(),
         {Click(IDOK),
          Shows(Page::Role),
          Checked(IDC_ROLE_SERVER, true),
          Checked(IDC_CHANNELS_BOTH, true),
          Click(IDC_ROLE_CLIENT),
          Enabled(IDC_CHANNELS_BOTH, false),
          Checked(IDC_CHANNELS_BOTH, false),
          Click(IDOK),
          Shows(Page::Journal),
          TextStarts(IDC_JOURNAL_TEXT, kClientHeading),
          Type(IDC_JOURNAL_DIR, "N:\\Books"),
          Click(IDOK),
          Shows(Page::AddressBook),
          Click(IDOK),
          Box(IDS_ASK_SAVE, IDYES),
          Exit(0),
          RegSz(config::kFaxKey, config::kJournalDirValue, "N:\\Books"),
          RegDword(config::kFaxKey, config::kReceive1Value, 0),
          RegDword(config::kFaxKey, config::kSend1Value, 0),
          RegDword(config::kFaxKey, config::kReceive2Value, 0),
          RegDword(config::kFaxKey, config::kSend2Value, 0)}},
        {"JournalTextByRole",
         "the journal page's text follows the role on every arrival from the role page", Server1(),
         Steps{Click(IDOK), Shows(Page::Role), Click(IDOK), Shows(Page::Journal),
               TextStarts(IDC_JOURNAL_TEXT, kServerHeading), Click(IDC_WIZARD_BACK),
               Shows(Page::Role), Click(IDC_ROLE_CLIENT), Click(IDOK), Shows(Page::Journal),
               TextStarts(IDC_JOURNAL_TEXT, kClientHeading), Click(IDC_WIZARD_BACK),
               Click(IDC_ROLE_SERVER), Click(IDOK), Shows(Page::Journal),
               TextStarts(IDC_JOURNAL_TEXT, kServerHeading)} +
             CancelledWithoutWriting()},
        {"PromptsReplacedByDefaults",
         "with no paths stored the fields show the prompts; Next puts the default journal "
         "directory in, which does not exist; Finish puts the default address book in, which "
         "is accepted although it does not exist",
         Installed("", "", 1, 1, 0, 0),
         Steps{Click(IDOK), Click(IDOK), Shows(Page::Journal),
               TextOfId(IDC_JOURNAL_DIR, IDS_PROMPT_JOURNAL), Click(IDOK),
               Box(IDS_JOURNAL_NOT_FOUND, IDOK), Shows(Page::Journal),
               Text(IDC_JOURNAL_DIR, "<appdata>\\KAPLO!\\Fax"), Type(IDC_JOURNAL_DIR, kJournal),
               Click(IDOK), Shows(Page::AddressBook),
               TextOfId(IDC_ADDRESSBOOK_FILE, IDS_PROMPT_ADDRESSBOOK), Click(IDOK),
               Box(IDS_ASK_SAVE, IDCANCEL), Shows(Page::AddressBook),
               Text(IDC_ADDRESSBOOK_FILE, "<appdata>\\KaploAdr.dbf")} +
             CancelledWithoutWriting()},
        {"BareUpperDriveCompleted",
         "N: gets its backslash before the check, and N:\\ is what is saved", Server1(),
         ToJournal() + Steps{Type(IDC_JOURNAL_DIR, "N:"), Click(IDOK), Shows(Page::AddressBook),
                             Click(IDC_WIZARD_BACK), Shows(Page::Journal),
                             Text(IDC_JOURNAL_DIR, "N:\\"), Click(IDOK), Shows(Page::AddressBook),
                             Click(IDOK), Box(IDS_ASK_SAVE, IDYES), Exit(0),
                             RegSz(config::kFaxKey, config::kJournalDirValue, "N:\\")}},
        {"BareLowerDriveUnchanged", "n: is handed to the check as it is, and n: is what is saved",
         Server1(),
         ToJournal() + Steps{Type(IDC_JOURNAL_DIR, "n:"), Click(IDOK), Shows(Page::AddressBook),
                             Click(IDC_WIZARD_BACK), Shows(Page::Journal),
                             Text(IDC_JOURNAL_DIR, "n:"), Click(IDOK), Shows(Page::AddressBook),
                             Click(IDOK), Box(IDS_ASK_SAVE, IDYES), Exit(0),
                             RegSz(config::kFaxKey, config::kJournalDirValue, "n:")}},
        {"JournalFileYes", "a journal entry that is a file, Yes: its folder is taken", Server1(),
         ToJournal() +
             Steps{Type(IDC_JOURNAL_DIR, "N:\\Fax\\journal.db"), Click(IDOK),
                   Box(IDS_JOURNAL_IS_FILE, IDYES), Shows(Page::AddressBook),
                   Click(IDC_WIZARD_BACK), Shows(Page::Journal), Text(IDC_JOURNAL_DIR, "N:\\Fax")} +
             CancelledWithoutWriting()},
        {"JournalFileInRootYes", "a journal entry that is a file in the root, Yes: N:\\ is taken",
         Server1(),
         ToJournal() + Steps{Type(IDC_JOURNAL_DIR, "N:\\journal.db"), Click(IDOK),
                             Box(IDS_JOURNAL_IS_FILE, IDYES), Shows(Page::AddressBook), Click(IDOK),
                             Box(IDS_ASK_SAVE, IDYES), Exit(0),
                             RegSz(config::kFaxKey, config::kJournalDirValue, "N:\\")}},
        {"JournalFileNo", "a journal entry that is a file, No: the page keeps the entry", Server1(),
         ToJournal() +
             Steps{Type(IDC_JOURNAL_DIR, "N:\\Fax\\journal.db"), Click(IDOK),
                   Box(IDS_JOURNAL_IS_FILE, IDNO), Shows(Page::Journal),
                   Text(IDC_JOURNAL_DIR, "N:\\Fax\\journal.db")} +
             CancelledWithoutWriting()},
        {"BookDirectoryYes",
         "an address book entry that is a directory, Yes: its KaploAdr.dbf is taken and saved",
         Server1(),
         ToAddressBook() + Steps{Type(IDC_ADDRESSBOOK_FILE, "N:\\Books"), Click(IDOK),
                                 Box(IDS_BOOK_IS_DIRECTORY, IDYES), Box(IDS_ASK_SAVE, IDYES),
                                 Exit(0),
                                 RegSz(config::kAddressBookKey, config::kAddressBookValue,
                                       "N:\\Books\\KaploAdr.dbf"),
                                 RegSz(config::kFaxKey, config::kJournalDirValue, kJournal)}},
        {"BookDirectoryNo", "an address book entry that is a directory, No: the page keeps it",
         Server1(),
         ToAddressBook() +
             Steps{Type(IDC_ADDRESSBOOK_FILE, "N:\\Books"), Click(IDOK),
                   Box(IDS_BOOK_IS_DIRECTORY, IDNO), Shows(Page::AddressBook),
                   Text(IDC_ADDRESSBOOK_FILE, "N:\\Books")} +
             CancelledWithoutWriting()},
        {"BookWithoutExtensionCompleted",
         "an existing address book named without extension gets .dbf and is saved so", Server1(),
         ToAddressBook() + Steps{Type(IDC_ADDRESSBOOK_FILE, "N:\\Adr\\Adressen2"), Click(IDOK),
                                 Box(IDS_ASK_SAVE, IDYES), Exit(0),
                                 RegSz(config::kAddressBookKey, config::kAddressBookValue,
                                       "N:\\Adr\\Adressen2.dbf"),
                                 FileSize("N:\\Adr\\Adressen2", kFixtureSize),
                                 NoFile("N:\\Adr\\Adressen2.dbf")}},
        {"LocalDiskJournalAccepted", "a plain directory on drive C: passes the drive rule",
         Server1(),
         ToJournal() + Steps{Type(IDC_JOURNAL_DIR, "C:\\FaxLocal"), Click(IDOK),
                             Shows(Page::AddressBook), Click(IDOK), Box(IDS_ASK_SAVE, IDNO),
                             Exit(0), Unchanged()}},
        JournalRefused("JournalBadChars", "a journal entry with a question mark",
                       "N:\\Fax\\Jour?al", IDS_JOURNAL_BAD_CHARS, "N:\\Fax\\Jour?al"),
        JournalRefused("JournalMissing", "a journal directory that does not exist", "N:\\Fehlt",
                       IDS_JOURNAL_NOT_FOUND, "N:\\Fehlt"),
        JournalRefused("JournalMissingOnC", "a journal directory missing on drive C:",
                       "C:\\FaxFehlt", IDS_JOURNAL_NOT_FOUND, "C:\\FaxFehlt"),
        JournalRefused("JournalReadOnly", "a read-only journal directory", "N:\\ReadOnlyDir",
                       IDS_JOURNAL_READ_ONLY, "N:\\ReadOnlyDir"),
        JournalRefused("JournalHidden", "a hidden, read-only journal directory",
                       "N:\\.HiddenReadOnly", IDS_JOURNAL_ATTRIBUTES, "N:\\.HiddenReadOnly"),
        JournalRefused("JournalShare", "a journal directory written as the share",
                       "\\\\fileserver\\fax\\Fax", IDS_JOURNAL_NO_DRIVE,
                       "\\\\fileserver\\fax\\Fax"),
        JournalRefused("JournalEmpty", "a journal entry of blanks", "   ", IDS_JOURNAL_EMPTY, ""),
        BookRefused("BookBadChars", "an address book name with a colon", "N:\\Adr\\A:r.dbf",
                    IDS_BOOK_BAD_CHARS, "N:\\Adr\\A:r.dbf"),
        BookRefused("BookMissing", "an address book that does not exist", "N:\\Adr\\Neu.dbf",
                    IDS_BOOK_NOT_FOUND, "N:\\Adr\\Neu.dbf"),
        BookRefused("BookMissingOnC", "an address book missing on drive C:",
                    "C:\\FaxLocal\\Neu.dbf", IDS_BOOK_NOT_FOUND, "C:\\FaxLocal\\Neu.dbf"),
        BookRefused("BookHidden", "a hidden address book", "N:\\E2e\\.Versteckt.dbf",
                    IDS_BOOK_ATTRIBUTES, "N:\\E2e\\.Versteckt.dbf"),
        BookRefused("BookReadOnly", "a read-only address book", "N:\\Adr\\ReadOnly.dbf",
                    IDS_BOOK_READ_ONLY, "N:\\Adr\\ReadOnly.dbf"),
        BookRefused("BookReadOnlyDirectory", "a read-only directory as address book",
                    "N:\\ReadOnlyDir", IDS_BOOK_READ_ONLY, "N:\\ReadOnlyDir"),
        BookRefused("BookShare", "an address book written as the share",
                    "\\\\fileserver\\fax\\Adr\\Adressen.dbf", IDS_BOOK_NO_DRIVE,
                    "\\\\fileserver\\fax\\Adr\\Adressen.dbf"),
        BookRefused("BookEmpty", "an address book entry of blanks", "   ", IDS_BOOK_EMPTY, ""),
        {"RolePairsKeptApart",
         "each role keeps its own pair: the client's edit is not shown for the server, and "
         "comes back with the client",
         Client(),
         Steps{Click(IDOK), Shows(Page::Role), Click(IDOK), Shows(Page::Journal),
               Text(IDC_JOURNAL_DIR, kJournal), Type(IDC_JOURNAL_DIR, "N:\\Books"),
               Click(IDC_WIZARD_BACK), Shows(Page::Role), Click(IDC_ROLE_SERVER), Click(IDOK),
               Shows(Page::Journal), Text(IDC_JOURNAL_DIR, kJournal), Click(IDC_WIZARD_BACK),
               Shows(Page::Role), Click(IDC_ROLE_CLIENT), Click(IDOK), Shows(Page::Journal),
               Text(IDC_JOURNAL_DIR, "N:\\Books")} +
             CancelledWithoutWriting()},
        {"TypedWithBlanks", "an entry typed key by key with blanks around it is saved without them",
         Server1(),
         ToJournal() + Steps{Keys(IDC_JOURNAL_DIR, "  N:\\Books  "), Click(IDOK),
                             Shows(Page::AddressBook), Click(IDOK), Box(IDS_ASK_SAVE, IDYES),
                             Exit(0),
                             RegSz(config::kFaxKey, config::kJournalDirValue, "N:\\Books")}},
        {"CloseCommandAsks",
         "the window's close command asks as Cancel does: No stays, Yes ends without writing",
         Server1(),
         ToJournal() + Steps{Close(), Box(IDS_ASK_CANCEL, IDNO), Shows(Page::Journal), Close(),
                             Box(IDS_ASK_CANCEL, IDYES), Exit(0), Unchanged()}},
        {"BookInDottedFolderUnchanged",
         "an address book without extension in a folder with a full stop is taken as it is",
         Server1(),
         ToAddressBook() + Steps{Type(IDC_ADDRESSBOOK_FILE, "N:\\Adr.alt\\Adressen"), Click(IDOK),
                                 Box(IDS_ASK_SAVE, IDYES), Exit(0),
                                 RegSz(config::kAddressBookKey, config::kAddressBookValue,
                                       "N:\\Adr.alt\\Adressen")}},
        {"BookOtherExtensionUnchanged", "an existing address book with another extension is taken",
         Server1(),
         ToAddressBook() +
             Steps{Type(IDC_ADDRESSBOOK_FILE, "N:\\Adr\\Adr.txt"), Click(IDOK),
                   Box(IDS_ASK_SAVE, IDYES), Exit(0),
                   RegSz(config::kAddressBookKey, config::kAddressBookValue, "N:\\Adr\\Adr.txt")}},
        {"ChooserMakesNewBook",
         "a new name given in the chooser: the system asks, the empty file is made at once with "
         ".dbf and shown, and is what Finish saves",
         Server1(),
         ToAddressBook() +
             Steps{Removed(kChosenBook), Click(IDC_ADDRESSBOOK_BROWSE),
                   Choose("Adressen.dbf", "N:\\E2e\\Neu", true), Shows(Page::AddressBook),
                   Text(IDC_ADDRESSBOOK_FILE, kChosenBook), FileSize(kChosenBook, 0), Click(IDOK),
                   Box(IDS_ASK_SAVE, IDYES), Exit(0),
                   RegSz(config::kAddressBookKey, config::kAddressBookValue, kChosenBook),
                   RegSz(config::kFaxKey, config::kJournalDirValue, kJournal),
                   FileSize(kChosenBook, 0)}},
        {"ChooserTakesExistingFile",
         "an existing file chosen in the folder the chooser opens in: no question, the file is "
         "taken as it is and saved",
         Server1(),
         ToAddressBook() +
             Steps{Click(IDC_ADDRESSBOOK_BROWSE), Choose("Adressen.dbf", "Adr.txt", false),
                   Shows(Page::AddressBook), Text(IDC_ADDRESSBOOK_FILE, "N:\\Adr\\Adr.txt"),
                   Click(IDOK), Box(IDS_ASK_SAVE, IDYES), Exit(0),
                   RegSz(config::kAddressBookKey, config::kAddressBookValue, "N:\\Adr\\Adr.txt"),
                   FileSize("N:\\Adr\\Adr.txt", kFixtureSize)}},
        BookTypedAsTheBook("BookTypedWithFinalFullStop",
                           "the existing book typed with a stray full stop is the book without "
                           "it: shown so, and saved so; no name with a second extension",
                           std::string(kBook) + ".", std::string(kBook) + "..dbf"),
        {"ChooserNameWithFinalFullStop",
         "the existing book typed in the chooser with a stray full stop: taken without it, "
         "nothing made beside it, and saved so",
         Installed(kJournal, "N:\\Adr\\Adr.txt", 1, 1, 0, 0),
         ToAddressBook() +
             Steps{Click(IDC_ADDRESSBOOK_BROWSE), Choose("Adr.txt", "Adressen.dbf.", false),
                   Shows(Page::AddressBook), Text(IDC_ADDRESSBOOK_FILE, kBook), Click(IDOK),
                   Box(IDS_ASK_SAVE, IDYES), Exit(0),
                   RegSz(config::kAddressBookKey, config::kAddressBookValue, kBook),
                   NoFile(std::string(kBook) + "..dbf"), FileSize(kBook, kFixtureSize)}},
        // Names the system reads otherwise than their text says.
        JournalRefused("JournalDevice",
                       "a journal directory named as a device: not the plain file the system "
                       "reports, no question, refused as not reachable",
                       "N:\\Fax\\NUL", IDS_JOURNAL_NOT_FOUND, "N:\\Fax\\NUL"),
        BookRefused("BookDevice",
                    "an address book named as a device: refused as not reachable, not saved as a "
                    "book the suite would write its addresses into",
                    "N:\\Adr\\NUL.dbf", IDS_BOOK_NOT_FOUND, "N:\\Adr\\NUL.dbf"),
        BookRefused("BookBareDevice",
                    "NUL alone: refused as not reachable, never made the relative NUL.dbf", "NUL",
                    IDS_BOOK_NOT_FOUND, "NUL"),
        JournalRefused("JournalRelativeToDrive",
                       "a journal directory relative to the drive's current folder, which "
                       "differs from PC to PC: refused by the drive rule",
                       "N:Fax", IDS_JOURNAL_NO_DRIVE, "N:Fax"),
        BookRefused("BookRelativeToDrive",
                    "an address book relative to the drive's current folder: refused by the "
                    "drive rule",
                    "N:Adr\\Adressen.dbf", IDS_BOOK_NO_DRIVE, "N:Adr\\Adressen.dbf"),
        {"JournalWithFinalFullStop",
         "a journal directory typed with a final full stop: shown and saved without it", Server1(),
         ToJournal() +
             Steps{Type(IDC_JOURNAL_DIR, "N:\\Books."), Click(IDOK), Shows(Page::AddressBook),
                   Click(IDC_WIZARD_BACK), Shows(Page::Journal), Text(IDC_JOURNAL_DIR, "N:\\Books"),
                   Click(IDOK), Shows(Page::AddressBook), Click(IDOK), Box(IDS_ASK_SAVE, IDYES),
                   Exit(0), RegSz(config::kFaxKey, config::kJournalDirValue, "N:\\Books")}},
        BookTypedAsTheBook("BookAndThisFolder",
                           "the existing book typed with a final \\.: the system opens the book, "
                           "which is shown and saved as it is, with no second extension",
                           std::string(kBook) + "\\.", std::string(kBook) + "\\..dbf"),
        {"BookInFolderOfFullStops",
         "three full stops after a folder name the folder itself: Yes makes its KaploAdr.dbf, "
         "which is saved",
         Server1(),
         ToAddressBook() +
             Steps{Removed(kE2eFolderBook), Type(IDC_ADDRESSBOOK_FILE, "N:\\E2e\\..."), Click(IDOK),
                   Box(IDS_BOOK_IS_DIRECTORY, IDYES), Box(IDS_ASK_SAVE, IDYES), Exit(0),
                   RegSz(config::kAddressBookKey, config::kAddressBookValue, kE2eFolderBook),
                   FileSize(kE2eFolderBook, 0), Removed(kE2eFolderBook)}},
        {"ChooserNameOutsideTheCodePage",
         "a book whose name has a character the code page lacks, chosen in the chooser: refused "
         "with the character message, the field keeps the book, no stand-in file is made",
         Server1(),
         ToAddressBook() +
             Steps{Click(IDC_ADDRESSBOOK_BROWSE),
                   Choose("Adressen.dbf", "N:\\E2e\\Kunden-\xC5\x91.dbf", false),
                   Box(IDS_BOOK_BAD_CHARS, IDOK, MB_OK | MB_ICONERROR), Shows(Page::AddressBook),
                   Text(IDC_ADDRESSBOOK_FILE, kBook), NoFile("N:\\E2e\\Kunden-o.dbf")} +
             CancelledWithoutWriting() + Steps{NoFile("N:\\E2e\\Kunden-o.dbf")}},
        {"SaveFails",
         "a journal directory longer than the registry takes, Yes to the question: the save "
         "fails with its message, the address book page stays with Beenden, nothing written",
         Server1(),
         ToJournal() +
             Steps{Type(IDC_JOURNAL_DIR, TooLongJournal()), Click(IDOK), Shows(Page::AddressBook),
                   Click(IDOK), Box(IDS_ASK_SAVE, IDYES, MB_YESNOCANCEL | MB_ICONQUESTION),
                   Box(IDS_NOT_SAVED, IDOK, MB_OK | MB_ICONERROR), Shows(Page::AddressBook),
                   TextOfId(IDOK, IDS_END), Text(IDC_ADDRESSBOOK_FILE, kBook)} +
             CancelledWithoutWriting()},
        {"KeysInTheTextArea",
         "Enter in a page's text area is Next and Escape there is Cancel, as anywhere on the "
         "page",
         Server1(),
         Steps{KeyIn(IDC_WELCOME_TEXT, VK_RETURN), Shows(Page::Role),
               KeyIn(IDC_ROLE_TEXT, VK_RETURN), Shows(Page::Journal),
               KeyIn(IDC_JOURNAL_TEXT, VK_ESCAPE), Box(IDS_ASK_CANCEL, IDNO),
               Shows(Page::Journal)} +
             CancelledWithoutWriting()},
        {"SecondStart",
         "a second start while the wizard runs ends at once and brings the wizard to the front",
         Server1(),
         Steps{Click(IDOK), Shows(Page::Role), Minimize(), SecondStart(), Shows(Page::Role)} +
             CancelledWithoutWriting()},
    };
    return scenarios;
}

// Running ----------------------------------------------------------------------------------

std::string AppData() {
    char folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, folder)))
        return std::string();
    return folder;
}

std::string Expand(const std::string& text) {
    const std::string token = "<appdata>";
    if (text.compare(0, token.size(), token) == 0)
        return AppData() + text.substr(token.size());
    return text;
}

std::wstring Utf16Of(const std::string& utf8) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0], length);
    return wide;
}

// A window's text in its own characters, asked across the process boundary.
std::wstring WideTextOf(HWND window) {
    wchar_t text[1024] = {};
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                        kStepTimeoutMs, &ignored);
    return text;
}

std::string Shown(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + out + "\"";
}

// Screenshots of message boxes and of the chooser: one of each in a run, by its name.
std::set<std::string>& Photographed() {
    static std::set<std::string> seen;
    return seen;
}

// The system icon a message box shows for its MB_ flags; nullptr for none.
LPCSTR SystemIconOf(UINT style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONERROR:
        return IDI_HAND;
    case MB_ICONQUESTION:
        return IDI_QUESTION;
    case MB_ICONEXCLAMATION:
        return IDI_EXCLAMATION;
    case MB_ICONINFORMATION:
        return IDI_ASTERISK;
    default:
        return nullptr;
    }
}

class Player {
public:
    Player(const Scenario& scenario, const RunningProgram& program, const Snapshot& seeded)
        : m_scenario(scenario), m_program(program), m_seeded(seeded) {}

    // Plays the steps in order; stops at the first that fails.
    void Play() {
        m_wizard = WaitForWizard();
        if (m_wizard == nullptr)
            return;
        for (size_t i = 0; i < m_scenario.steps.size(); ++i) {
            m_stepNumber = i + 1;
            if (!Run(m_scenario.steps[i]))
                return;
        }
    }

private:
    std::string Where() const {
        std::ostringstream out;
        out << m_scenario.what << ", step " << m_stepNumber << ": ";
        return out.str();
    }

    bool Fail(const std::string& why) const {
        ADD_FAILURE() << Where() << why;
        return false;
    }

    HWND WaitForWizard() {
        const testing_support::OnScreen shown = m_program.WaitUntilShown(kStartTimeoutMs);
        if (shown.box != nullptr) {
            testing_support::WaitFor([&] { return testing_support::IsSetUp(shown.box); });
            Fail("a message box instead of the wizard: " +
                 Shown(testing_support::ReadMessageBox(shown.box).text));
            return nullptr;
        }
        if (shown.wizard == nullptr)
            Fail("the wizard with a page did not show");
        return shown.wizard;
    }

    static HWND VisiblePage(HWND wizard) { return testing_support::VisiblePage(wizard); }

    HWND Control(int id) const {
        if (id == IDOK || id == IDCANCEL || id == IDC_WIZARD_BACK)
            return GetDlgItem(m_wizard, id);
        HWND page = VisiblePage(m_wizard);
        return page == nullptr ? nullptr : GetDlgItem(page, id);
    }

    // A message box that no step expects ends the scenario.
    bool NoUnexpectedBox() const {
        HWND box = m_program.FindBox();
        if (box == nullptr)
            return true;
        testing_support::WaitFor([&] { return testing_support::IsSetUp(box); });
        return Fail("an unexpected message box: " +
                    Shown(testing_support::ReadMessageBox(box).text));
    }

    // The wizard's window goes before the process does: a step that ended the wizard is done.
    bool Synced() const {
        if (testing_support::SyncWith(m_wizard, kStepTimeoutMs))
            return true;
        return !IsWindow(m_wizard) || m_program.HasEnded() || Fail("the wizard hangs");
    }

    std::string Expected(const Step& step) const {
        return step.stringId != 0 ? fw::LoadStr(step.stringId) : Expand(step.text);
    }

    // Polls a condition on a control of the shown page; prints what it saw last.
    template <typename Look> bool Poll(const Step& step, const std::string& what, Look look) const {
        std::string seen;
        bool ok = testing_support::WaitFor(
            [&] {
                HWND control = Control(step.id);
                if (control == nullptr) {
                    seen = "no control " + std::to_string(step.id) + " on the shown page";
                    return false;
                }
                return look(control, seen);
            },
            kStepTimeoutMs);
        return ok || Fail(what + ", but " + seen);
    }

    bool Run(const Step& step) {
        const bool afterEnd = step.act == Act::Unchanged || step.act == Act::RegSz ||
                              step.act == Act::RegDword || step.act == Act::FileSize ||
                              step.act == Act::NoFile || step.act == Act::Removed;
        if (step.act != Act::Box && step.act != Act::Exit && !afterEnd) {
            if (!NoUnexpectedBox())
                return false;
            if (m_program.HasEnded())
                return Fail("the program has ended");
        }
        switch (step.act) {
        case Act::Click: {
            HWND control = Control(step.id);
            if (control == nullptr)
                return Fail("no control " + std::to_string(step.id) + " to click");
            // Sent without waiting: the click's handler may open a modal message box.
            SendNotifyMessageA(control, BM_CLICK, 0, 0);
            return Synced();
        }
        case Act::Type: {
            HWND control = Control(step.id);
            if (control == nullptr)
                return Fail("no field " + std::to_string(step.id) + " to type into");
            const std::string text = Expand(step.text);
            DWORD_PTR ignored = 0;
            SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                                SMTO_NORMAL, kStepTimeoutMs, &ignored);
            return TextOf(control) == text || Fail("the field did not take " + Shown(text));
        }
        case Act::Box:
            return AnswerBox(step);
        case Act::Choose:
            return Choose(step);
        case Act::Text: {
            const std::string expected = Expected(step);
            return Poll(step,
                        "control " + std::to_string(step.id) + " should read " + Shown(expected),
                        [&](HWND control, std::string& seen) {
                            seen = "it reads " + Shown(TextOf(control));
                            return TextOf(control) == expected;
                        });
        }
        case Act::TextStarts: {
            const std::string expected = Expected(step);
            return Poll(step,
                        "control " + std::to_string(step.id) + " should begin with " +
                            Shown(expected),
                        [&](HWND control, std::string& seen) {
                            const std::string text = TextOf(control);
                            seen = "it reads " + Shown(text.substr(0, 120));
                            return text.compare(0, expected.size(), expected) == 0;
                        });
        }
        case Act::Enabled:
            return Poll(step,
                        "control " + std::to_string(step.id) +
                            (step.number ? " should be enabled" : " should be disabled"),
                        [&](HWND control, std::string& seen) {
                            seen = "it is not";
                            return (IsWindowEnabled(control) != FALSE) == (step.number != 0);
                        });
        case Act::Checked:
            return Poll(step,
                        "button " + std::to_string(step.id) + " should have check state " +
                            std::to_string(step.number),
                        [&](HWND control, std::string& seen) {
                            DWORD_PTR state = 0;
                            SendMessageTimeoutA(control, BM_GETCHECK, 0, 0, SMTO_NORMAL,
                                                kStepTimeoutMs, &state);
                            seen = "it has " + std::to_string(state);
                            return static_cast<int>(state) == step.number;
                        });
        case Act::ShowsPage: {
            HWND shown = nullptr;
            bool ok = testing_support::WaitFor(
                [&] {
                    shown = VisiblePage(m_wizard);
                    return shown != nullptr && GetDlgItem(shown, step.id) != nullptr;
                },
                kStepTimeoutMs);
            return ok || Fail("the " + step.text + " page should show");
        }
        case Act::Shot:
            EXPECT_TRUE(testing_support::SaveScreenshot(m_wizard, step.name)) << Where();
            return true;
        case Act::Keys: {
            HWND control = Control(step.id);
            if (control == nullptr)
                return Fail("no field " + std::to_string(step.id) + " to type into");
            DWORD_PTR ignored = 0;
            SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""), SMTO_NORMAL,
                                kStepTimeoutMs, &ignored);
            for (char c : step.text)
                PostMessageA(control, WM_CHAR, static_cast<unsigned char>(c), 1);
            return testing_support::WaitFor([&] { return TextOf(control) == step.text; },
                                            kStepTimeoutMs) ||
                   Fail("the field should read " + Shown(step.text) + ", but reads " +
                        Shown(TextOf(control)));
        }
        case Act::KeyIn: {
            HWND control = Control(step.id);
            if (control == nullptr)
                return Fail("no control " + std::to_string(step.id) + " to press a key in");
            // The click gives the control the focus, which another process cannot set.
            PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
            PostMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
            if (!Synced())
                return false;
            const WPARAM key = static_cast<WPARAM>(step.number);
            PostMessageA(control, WM_KEYDOWN, key, 1);
            PostMessageA(control, WM_CHAR, key, 1);
            PostMessageA(control, WM_KEYUP, key, 0xC0000001);
            return Synced();
        }
        case Act::Close:
            SendNotifyMessageA(m_wizard, WM_SYSCOMMAND, SC_CLOSE, 0);
            return Synced();
        case Act::Minimize:
            ShowWindow(m_wizard, SW_MINIMIZE);
            return testing_support::WaitFor([&] { return IsIconic(m_wizard) != FALSE; },
                                            kStepTimeoutMs) ||
                   Fail("the wizard did not minimise");
        case Act::SecondStart:
            return SecondStartEnds();
        case Act::Exit: {
            DWORD code = 0;
            if (!m_program.WaitForExit(kStepTimeoutMs, code)) {
                NoUnexpectedBox();
                return Fail("the program did not end");
            }
            EXPECT_EQ(code, static_cast<DWORD>(step.number)) << Where();
            return true;
        }
        case Act::Unchanged:
            EXPECT_EQ(TakeSnapshot(kUser, kSandboxedKey), m_seeded) << Where() << "written";
            return true;
        case Act::RegSz:
        case Act::RegDword:
            return CheckValue(step);
        case Act::FileSize: {
            WIN32_FILE_ATTRIBUTE_DATA data = {};
            const std::string path = Expand(step.text);
            if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
                return Fail(path + " does not exist");
            EXPECT_EQ(data.nFileSizeLow, static_cast<DWORD>(step.number)) << Where() << path;
            return true;
        }
        case Act::NoFile: {
            const std::string path = Expand(step.text);
            EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES)
                << Where() << path << " exists";
            return true;
        }
        case Act::Removed: {
            const std::string path = Expand(step.text);
            if (!DeleteFileA(path.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
                return Fail("could not delete " + path);
            return true;
        }
        }
        return Fail("unknown step");
    }

    bool AnswerBox(const Step& step) {
        HWND box = m_program.WaitForMessageBox(kStepTimeoutMs);
        if (box == nullptr)
            return Fail("no message box " + std::to_string(step.stringId) + " appeared");
        testing_support::WaitFor([&] { return testing_support::IsSetUp(box); });
        const SeenBox seen = testing_support::ReadMessageBox(box);
        const std::string expected = fw::LoadStr(step.stringId);
        if (seen.text != expected) {
            testing_support::AnswerMessageBox(box, seen.hasNo ? IDNO : IDOK);
            return Fail("message " + std::to_string(step.stringId) + " " + Shown(expected) +
                        " expected, seen " + Shown(seen.text));
        }
        EXPECT_EQ(seen.title, fw::LoadStr(IDS_APP_TITLE)) << Where();
        EXPECT_EQ(seen.owner, m_wizard) << Where() << "the box belongs to the wizard";
        const std::string shot = "e2e_box_" + std::to_string(step.stringId);
        if (Photographed().insert(shot).second) {
            EXPECT_TRUE(testing_support::SaveScreenshot(box, shot));
        }
        if (step.id != 0)
            ExpectStyle(box, seen, static_cast<UINT>(step.id));
        const bool has =
            (step.number == IDOK && seen.hasOk) || (step.number == IDCANCEL && seen.hasCancel) ||
            (step.number == IDYES && seen.hasYes) || (step.number == IDNO && seen.hasNo);
        if (!has) {
            testing_support::AnswerMessageBox(box, seen.hasNo ? IDNO : IDOK);
            return Fail("message " + std::to_string(step.stringId) + " has no button " +
                        std::to_string(step.number));
        }
        testing_support::AnswerMessageBox(box, step.number);
        if (!testing_support::WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); },
                                      kStepTimeoutMs))
            return Fail("the box did not close");
        return Synced();
    }

    // The buttons and the icon of a box against the MB_ flags it should have been shown with.
    void ExpectStyle(HWND box, const SeenBox& seen, UINT style) const {
        const UINT buttons = style & MB_TYPEMASK;
        const bool yesNo = buttons == MB_YESNO || buttons == MB_YESNOCANCEL;
        EXPECT_EQ(seen.hasOk, buttons == MB_OK || buttons == MB_OKCANCEL) << Where() << "OK";
        EXPECT_EQ(seen.hasCancel, buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL)
            << Where() << "Cancel";
        EXPECT_EQ(seen.hasYes, yesNo) << Where() << "Yes";
        EXPECT_EQ(seen.hasNo, yesNo) << Where() << "No";
        const LPCSTR icon = SystemIconOf(style);
        if (icon == nullptr) {
            EXPECT_EQ(seen.icon, nullptr) << Where() << "an icon";
            return;
        }
        EXPECT_TRUE(testing_support::ShowsSystemIcon(box, icon, kStepTimeoutMs))
            << Where() << "the box should show the icon of flags 0x" << std::hex << style;
    }

    // The address book chooser of the program: looked at, given the step's name and confirmed.
    // The system asks before a file is made that does not exist; nothing else may come up.
    bool Choose(const Step& step) {
        HWND chooser = nullptr;
        if (!testing_support::WaitFor(
                [&] { return (chooser = m_program.FindDialogWith(cmb13)) != nullptr; },
                kStartTimeoutMs))
            return Fail("the address book chooser did not show");
        HWND name = GetDlgItem(chooser, cmb13);
        if (!testing_support::WaitFor([&] { return TextOf(name) == step.name; }, kStepTimeoutMs))
            return Fail("the chooser should open with " + Shown(step.name) + ", but shows " +
                        Shown(TextOf(name)));
        EXPECT_EQ(TextOf(chooser), fw::LoadStr(step.stringId)) << Where() << "caption";
        EXPECT_EQ(TextOf(GetDlgItem(chooser, IDOK)), fw::LoadStr(IDS_CHOOSER_OK))
            << Where() << "OK button";
        if (Photographed().insert("e2e_chooser").second) {
            EXPECT_TRUE(testing_support::SaveScreenshot(chooser, "e2e_chooser")) << Where();
        }
        // Typed as the user types, in the dialog's own characters: a name of characters the
        // code page lacks reaches the dialog as it is.
        const std::wstring typed = Utf16Of(step.text);
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()),
                            SMTO_NORMAL, kStepTimeoutMs, &ignored);
        if (WideTextOf(name) != typed)
            return Fail("the chooser did not take " + Shown(step.text));
        PostMessageA(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);

        // Only a box of the chooser's is its question: once it has closed, a box is the page's.
        HWND box = nullptr;
        testing_support::WaitFor(
            [&] {
                if (!IsWindow(chooser)) {
                    box = nullptr;
                    return true;
                }
                box = m_program.FindBox();
                return box != nullptr && testing_support::IsSetUp(box);
            },
            kStepTimeoutMs);
        if (box != nullptr) {
            const SeenBox seen = testing_support::ReadMessageBox(box);
            if (step.number == 0 || seen.owner != chooser || !seen.hasYes)
                return Fail("an unexpected message box: " + Shown(seen.text));
            testing_support::AnswerMessageBox(box, IDYES);
        } else if (step.number != 0) {
            return Fail("the chooser did not ask whether to create " + Shown(step.text));
        }
        if (!testing_support::WaitFor([&] { return !IsWindow(chooser); }, kStepTimeoutMs))
            return Fail("the chooser stayed open");
        return Synced();
    }

    bool SecondStartEnds() {
        RunningProgram second(ProgramPath());
        if (!second.Started())
            return Fail("the second program did not start");
        DWORD code = 99;
        if (!second.WaitForExit(kStartTimeoutMs, code))
            return Fail("the second start is still running");
        EXPECT_EQ(code, 0u) << Where() << "the second start's exit code";
        const bool front = testing_support::WaitFor(
            [&] { return !IsIconic(m_wizard) && GetForegroundWindow() == m_wizard; },
            kStepTimeoutMs);
        EXPECT_TRUE(front) << Where() << "the wizard should be restored and in front";
        return true;
    }

    bool CheckValue(const Step& step) {
        const std::string::size_type bar = step.name.find('|');
        const std::string name = step.name.substr(0, bar);
        const std::string key = step.name.substr(bar + 1);
        const auto stored = ReadRaw(kUser, key, name);
        if (!stored)
            return Fail(key + "|" + name + " is missing");
        if (step.act == Act::RegSz) {
            EXPECT_EQ(stored->first, static_cast<DWORD>(REG_SZ)) << Where() << name;
            std::string text = stored->second;
            while (!text.empty() && text.back() == '\0')
                text.pop_back();
            EXPECT_EQ(text, Expand(step.text)) << Where() << name;
        } else {
            EXPECT_EQ(stored->first, static_cast<DWORD>(REG_DWORD)) << Where() << name;
            EXPECT_EQ(stored->second, DwordData(static_cast<DWORD>(step.number)))
                << Where() << name;
        }
        return true;
    }

    const Scenario& m_scenario;
    const RunningProgram& m_program;
    const Snapshot& m_seeded;
    HWND m_wizard = nullptr;
    size_t m_stepNumber = 0;
};

class Flow : public ::testing::TestWithParam<Scenario> {};

// Starts the program once for each scenario, in turn, on what the runs before it left: only
// the first one's seed is written. A run that fails ends the turn.
void PlayInTurn(const std::vector<Scenario>& runs) {
    ASSERT_FALSE(ProgramPath().empty()) << "the path of LanAssist.exe is the driver's argument";
    RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.Ready()) << runs.front().what;
    ASSERT_TRUE(PutAll(runs.front().seed)) << runs.front().what;
    for (const Scenario& run : runs) {
        const Snapshot before = TakeSnapshot(kUser, kSandboxedKey);
        RunningProgram program(ProgramPath());
        ASSERT_TRUE(program.Started()) << ProgramPath();
        Player(run, program, before).Play();
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST_P(Flow, Plays) {
    PlayInTurn({GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Flow, ::testing::ValuesIn(Scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return std::string(info.param.name);
                         });

TEST(FlowInTurn, BookMadeInAFolderServesTheNextStart) {
    const std::string folder = "N:\\E2e";
    const std::string book = folder + "\\KaploAdr.dbf";
    PlayInTurn({{"FolderYes",
                 "a folder as address book, Yes: its KaploAdr.dbf is made empty at once and saved",
                 Server1(),
                 ToAddressBook() +
                     Steps{Removed(book), Type(IDC_ADDRESSBOOK_FILE, folder), Click(IDOK),
                           Box(IDS_BOOK_IS_DIRECTORY, IDYES), Box(IDS_ASK_SAVE, IDYES), Exit(0),
                           RegSz(config::kAddressBookKey, config::kAddressBookValue, book),
                           FileSize(book, 0)}},
                {"NextStart",
                 "the next start shows the saved book, and Finish with nothing changed takes it "
                 "without a question",
                 {},
                 ToAddressBook() + Steps{Text(IDC_ADDRESSBOOK_FILE, book), Click(IDOK), Exit(0),
                                         Unchanged(), FileSize(book, 0), Removed(book)}}});
}

// In the ctest entry e2e.flow_cp932, under the double-byte code page 932: there the stand-in
// of the yen sign is 0x5C, a backslash, so that "A\xA5B.dbf" would be the file B.dbf in a
// folder A; and the u with diaeresis of "B\xFCcher.dbf" would become a plain u. The fixtures
// hold both books.
TEST(CodePage932Flow, TheChooserRefusesNamesTheCodePageLacks) {
    const testing_support::CodePage932Run run = testing_support::CodePage932State();
    if (!run.meant)
        GTEST_SKIP() << "runs under code page 932 in the ctest entry e2e.flow_cp932";
    ASSERT_EQ(run.fault, "");
    const auto refused = [](const char* name, const char* what, const std::string& typed,
                            const std::string& standIn) -> Scenario {
        return {name, what, Server1(),
                ToAddressBook() +
                    Steps{Click(IDC_ADDRESSBOOK_BROWSE), Choose("Adressen.dbf", typed, false),
                          Box(IDS_BOOK_BAD_CHARS, IDOK, MB_OK | MB_ICONERROR),
                          Shows(Page::AddressBook), Text(IDC_ADDRESSBOOK_FILE, kBook),
                          NoFile(standIn)} +
                    CancelledWithoutWriting() + Steps{NoFile(standIn)}};
    };
    PlayInTurn({refused("YenSign",
                        "a book with a yen sign chosen: refused with the character message, "
                        "nothing made in another folder",
                        "N:\\Pages\\Book\\A\xC2\xA5"
                        "B.dbf",
                        "N:\\Pages\\Book\\A\\B.dbf"),
                refused("Umlaut",
                        "a book with a letter code page 932 lacks chosen: refused, nothing made "
                        "beside it",
                        "N:\\Pages\\Book\\B\xC3\xBC"
                        "cher.dbf",
                        "N:\\Pages\\Book\\Bucher.dbf")});
}

// A folder made for the test and removed again, with the folders made above it.
class MadeFolders {
public:
    explicit MadeFolders(const std::vector<std::string>& folders) {
        for (const std::string& folder : folders)
            if (CreateDirectoryA(folder.c_str(), nullptr))
                m_made.insert(m_made.begin(), folder);
    }
    ~MadeFolders() {
        for (const std::string& folder : m_made)
            RemoveDirectoryA(folder.c_str());
    }
    MadeFolders(const MadeFolders&) = delete;
    MadeFolders& operator=(const MadeFolders&) = delete;

private:
    std::vector<std::string> m_made;
};

TEST(FlowInTurn, DefaultJournalChosenOverTheStoredOneIsAskedAndSaved) {
    // The default journal directory passes its check only once it exists.
    const std::string journal = Expand("<appdata>\\KAPLO!\\Fax");
    const MadeFolders made({Expand("<appdata>\\KAPLO!"), journal});
    ASSERT_EQ(GetFileAttributesA(journal.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY))
        << journal;
    PlayInTurn(
        {{"DefaultJournalChosen",
          "the default journal directory typed over the stored one: asked, and saved on Yes",
          Server1(),
          ToJournal() + Steps{Text(IDC_JOURNAL_DIR, kJournal), Type(IDC_JOURNAL_DIR, journal),
                              Click(IDOK), Shows(Page::AddressBook), Click(IDOK),
                              Box(IDS_ASK_SAVE, IDYES), Exit(0),
                              RegSz(config::kFaxKey, config::kJournalDirValue, journal),
                              RegSz(config::kAddressBookKey, config::kAddressBookValue, kBook)}}});
}

} // namespace
