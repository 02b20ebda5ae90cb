// The wizard's flow in the real LanAssist.exe, played from this second process: each scenario
// seeds the registry, starts the program and runs its steps (press, type, answer a message
// box, look at texts, states and the page shown), then looks at the registry and the files.
#include "FlowPlayer.h"
#include "config/RegistryLayout.h"
#include "res/resource.h"
#include "support/DemoInstallation.h"
#include "support/Platform.h"
#include "support/RegistrySandbox.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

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
    // The drive and folder give 8 characters and the loop adds 25 times 10, so the result is 8 +
    // 250 = 258. The 250 letters form one folder name, which stays under the 255 characters a
    // single name may usually have. The text must match the fixture folder exactly: with another
    // count the journal page would report a missing directory, and SaveFails would not get as far
    // as the save it is about.
    std::string path = "N:\\Lang\\";
    for (int i = 0; i < 25; ++i)
        path += "Faxjournal";
    return path;
}

// A new book's name in the fixtures' folder N:\Lang, 255 bytes with no extension: as long as
// saving takes, and four bytes too long once the page gives it ".dbf".
std::string LongNewBook() {
    // The folder with its closing backslash is 8 bytes, which the length below is counted from.
    const std::string folder = "N:\\Lang\\";
    // 255 - 8 = 247 letters K follow the folder, so the total stays 255 even if the folder is
    // renamed. With ".dbf" added it is 259. ChooserNameTooLongOnceCompleted looks for both forms,
    // 255 and 259 bytes, and expects neither on the disk.
    return folder + std::string(255 - folder.size(), 'K');
}

// Stored state of a server on both channels. ServerToClient relies on the role page opening with
// the server and both-channels buttons checked from this seed, before it switches the role.
std::vector<Entry> Server2() {
    // The four numbers after the two paths are the channel values. ChangedJournalYes shows their
    // start: seeded with 2, 0, 0, 0 it finds 2 in the first receive value and 0 in the first send
    // value.
    return Installed(kJournal, kBook, 1, 1, 1, 1);
}
// Stored state of a client: the same two paths with all channel values 0. From it the role page
// opens with the client button checked and both channel buttons disabled, which
// ClientToServerBothChannels checks before it clicks anything there.
std::vector<Entry> Client() {
    return Installed(kJournal, kBook, 0, 0, 0, 0);
}

// Step groups ------------------------------------------------------------------------------

// From the welcome page on to the journal page, and on to the address book page.
std::vector<Step> ToJournal() {
    // IDOK is the Next button on these pages. A page check follows each click, so a wizard that
    // stays behind is reported at that page and not by some later step that looks for a control.
    // The role page is passed without touching it, so the role the seed stored is the one that
    // counts further on.
    return {Click(IDOK), Shows(Page::Role), Click(IDOK), Shows(Page::Journal)};
}
// Builds on ToJournal and passes the journal page with whatever the seed put into its field, so
// the stored journal directory has to pass the page's check. A seed without paths cannot use this
// group: Next would bring up a message box there, as PromptsReplacedByDefaults shows, and the page
// check would fail.
std::vector<Step> ToAddressBook() {
    // On the address book page IDOK has become the Finish button, so the next Click(IDOK) after
    // this group checks the book and leads to saving, not to a further page.
    return ToJournal() + Steps{Click(IDOK), Shows(Page::AddressBook)};
}
// After the end: the receive and send values of the first channel are both first, those of the
// second both second.
Steps Channels(DWORD first, DWORD second) {
    // A server on one channel is Channels(1, 0), on both Channels(1, 1), and a client Channels(0,
    // 0). The group belongs after Exit, since the wizard writes when Finish is confirmed. Receive
    // and send are checked separately, so a pair of which just one half was written is noticed.
    return {RegDword(config::kFaxKey, config::kReceive1Value, first),
            RegDword(config::kFaxKey, config::kSend1Value, first),
            RegDword(config::kFaxKey, config::kReceive2Value, second),
            RegDword(config::kFaxKey, config::kSend2Value, second)};
}
// Cancel confirmed: the program ends with 0 and has written nothing.
std::vector<Step> CancelledWithoutWriting() {
    // Works from whichever page the wizard is on, and ends the program, so after this group only
    // looks at the registry and the files make sense. It also shows that the wizard still answers
    // after a refused entry, and that an edited field is dropped with the cancel question alone,
    // without the question to save.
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

// The counterpart of JournalRefused for the address book page, where the same button would finish
// the wizard.
Scenario BookRefused(const char* name, const char* what, const std::string& entry, UINT id,
                     const std::string& shown) {
    // The refusal has to be the first box after the click: if the question to save came up
    // instead, the entry would have passed the check and the scenario fails at that step. The
    // button text is looked at as well, because the page stays the last one and its button must go
    // on reading as the end and not as Next.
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
    // The seed stores Adr.txt so that ending up at kBook counts as a change; with kBook stored
    // already, Finish would ask nothing, as in FinishUnchanged. Cancelling the first question
    // keeps the window open long enough to read the field the page has corrected, and the second
    // Finish then saves that text. For example kBook with a full stop added must come back as
    // kBook, while kBook with "..dbf" added must not exist. The size check shows that the book
    // itself was not emptied or replaced.
    return {name, what, Installed(kJournal, "N:\\Adr\\Adr.txt", 1, 1, 0, 0),
            ToAddressBook() +
                Steps{Type(IDC_ADDRESSBOOK_FILE, typed), Click(IDOK), Box(IDS_ASK_SAVE, IDCANCEL),
                      Shows(Page::AddressBook), Text(IDC_ADDRESSBOOK_FILE, kBook), Click(IDOK),
                      Box(IDS_ASK_SAVE, IDYES), Exit(0),
                      RegSz(config::kAddressBookKey, config::kAddressBookValue, kBook),
                      NoFile(notMade), FileSize(kBook, kFixtureSize)}};
}

// A name given in the chooser that the page refuses with its message: the field keeps the
// book, nothing is made under the paths, nothing is written.
Scenario ChooserRefuses(const char* name, const char* what, const std::string& typed,
                        bool asksToCreate, UINT id, const std::vector<std::string>& notMade) {
    // The first name given to Choose belongs to the stored book, Adressen.dbf for this seed, where
    // a seed with Adr.txt uses that name instead. The typed name is UTF-8, so C2 B9 is the
    // superscript one. The flag tells whether the system's own question about creating a file is
    // expected before the wizard gets the name: it is set for new names and not for a file that
    // exists.
    Steps steps = ToAddressBook() +
                  Steps{Click(IDC_ADDRESSBOOK_BROWSE), Choose("Adressen.dbf", typed, asksToCreate),
                        Box(id, IDOK, MB_OK | MB_ICONERROR), Shows(Page::AddressBook),
                        Text(IDC_ADDRESSBOOK_FILE, kBook)};
    // First look, while the wizard is still running and right after the refusal, because a name
    // taken from the chooser may lead to a file being made at once, as in ChooserMakesNewBook.
    // These paths are in the bytes of the code page and not in UTF-8: COM and C2 B9 typed in the
    // chooser is COM and B9 here.
    for (const std::string& path : notMade)
        steps.push_back(NoFile(path));
    // Cancel has to come between the two rounds of file checks, so that the second round sees the
    // disk after the program has ended.
    steps = steps + CancelledWithoutWriting();
    // Second look at the same paths, which catches a file made only on the way out. For the LPT
    // name there are two paths, with and without ".dbf", so the two rounds add four checks to the
    // scenario.
    for (const std::string& path : notMade)
        steps.push_back(NoFile(path));
    // With the Server1 seed the stored book is kBook, which is why the field check above expects
    // that text after the refusal.
    return {name, what, Server1(), steps};
}

// The server role's journal text and the client role's begin with these headings.
const char* const kServerHeading = "Verzeichnis f\xFCr das KAPLO! Faxjournals";
// This text contains the server heading further on, from its word "Verzeichnis". The two roles can
// therefore be told apart only by comparing from the first character, as TextStarts does; a search
// anywhere in the text would take the client's page for the server's. The umlauts are single code
// page bytes, and the letters after them, r and h, are no hex digits, so each escape ends where it
// should.
const char* const kClientHeading = "W\xE4hlen Sie das Verzeichnis f\xFCr das KAPLO! Faxjournals";

// The list is built at the first call and the same vector is handed out afterwards. The entries do
// not depend on their order: each brings its own seed and starts the program anew. A run in which
// one start needs what the one before left behind does not belong here but in a test of its own
// that plays several scenarios together, as FlowInTurn does.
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
         "a client becomes a server on both channels: all four channel values 1", Client(),
         Steps{Click(IDOK), Shows(Page::Role), Checked(IDC_ROLE_CLIENT, true),
               Enabled(IDC_CHANNELS_ONE, false), Enabled(IDC_CHANNELS_BOTH, false),
               Click(IDC_ROLE_SERVER), Enabled(IDC_CHANNELS_BOTH, true), Click(IDC_CHANNELS_BOTH),
               Checked(IDC_CHANNELS_BOTH, true), Click(IDOK), Shows(Page::Journal),
               TextStarts(IDC_JOURNAL_TEXT, kServerHeading), Type(IDC_JOURNAL_DIR, "N:\\Books"),
               Click(IDOK), Shows(Page::AddressBook), Click(IDOK), Box(IDS_ASK_SAVE, IDYES),
               Exit(0), RegSz(config::kFaxKey, config::kJournalDirValue, "N:\\Books")} +
             Channels(1, 1)},
        {"ClientToServerOneChannel",
         "a client becomes a server on one channel: the first pair 1, the second 0", Client(),
         Steps{Click(IDOK), Shows(Page::Role), Click(IDC_ROLE_SERVER), Click(IDC_CHANNELS_ONE),
               Checked(IDC_CHANNELS_ONE, true), Click(IDOK), Shows(Page::Journal),
               Type(IDC_JOURNAL_DIR, "N:\\Books"), Click(IDOK), Shows(Page::AddressBook),
               Click(IDOK), Box(IDS_ASK_SAVE, IDYES), Exit(0)} +
             Channels(1, 0)},
        {"ServerToClient", "a server on both channels becomes a client: all four channel values 0",
         Server2(),
         Steps{Click(IDOK), Shows(Page::Role), Checked(IDC_ROLE_SERVER, true),
               Checked(IDC_CHANNELS_BOTH, true), Click(IDC_ROLE_CLIENT),
               Enabled(IDC_CHANNELS_BOTH, false), Checked(IDC_CHANNELS_BOTH, false), Click(IDOK),
               Shows(Page::Journal), TextStarts(IDC_JOURNAL_TEXT, kClientHeading),
               Type(IDC_JOURNAL_DIR, "N:\\Books"), Click(IDOK), Shows(Page::AddressBook),
               Click(IDOK), Box(IDS_ASK_SAVE, IDYES), Exit(0),
               RegSz(config::kFaxKey, config::kJournalDirValue, "N:\\Books")} +
             Channels(0, 0)},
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
        {"BareLowerDriveRefused",
         "n: is handed to the check as it is and refused: it is the drive's current folder, which "
         "differs from PC to PC",
         Server1(),
         ToJournal() +
             Steps{Type(IDC_JOURNAL_DIR, "n:"), Click(IDOK), Box(IDS_JOURNAL_NO_DRIVE, IDOK),
                   Shows(Page::Journal), Text(IDC_JOURNAL_DIR, "n:")} +
             CancelledWithoutWriting()},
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
        ChooserRefuses("ChooserNameOutsideTheCodePage",
                       "a book whose name has a character the code page lacks, chosen in the "
                       "chooser: refused with the character message, the field keeps the book, "
                       "no stand-in file is made",
                       "N:\\E2e\\Kunden-\xC5\x91.dbf", false, IDS_BOOK_BAD_CHARS,
                       {"N:\\E2e\\Kunden-o.dbf"}),
        ChooserRefuses("ChooserPortName",
                       "COM\xC2\xB9.dbf given in the chooser: Windows opens the port COM1 under "
                       "that name, so it is refused as unreachable and nothing is made",
                       "N:\\E2e\\COM\xC2\xB9.dbf", true, IDS_BOOK_NOT_FOUND,
                       {"N:\\E2e\\COM\xB9.dbf"}),
        ChooserRefuses("ChooserPortNameCompleted",
                       "LPT\xC2\xB2 given in the chooser: completed with .dbf it is still the "
                       "port LPT2 to Windows, refused, nothing made",
                       "N:\\E2e\\LPT\xC2\xB2", true, IDS_BOOK_NOT_FOUND,
                       {"N:\\E2e\\LPT\xB2.dbf", "N:\\E2e\\LPT\xB2"}),
        ChooserRefuses("ChooserNameTooLongOnceCompleted",
                       "a new name of 255 bytes given in the chooser: completed with .dbf it is "
                       "longer than saving takes, so it is refused at once with the save's "
                       "message, nothing is made and the field keeps the book",
                       LongNewBook(), true, IDS_NOT_SAVED, {LongNewBook() + ".dbf", LongNewBook()}),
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
    // The reference stays valid for the rest of the process, since the list is a static object.
    return scenarios;
}

// The fixture has no setup of its own; seeding, starting and checking all come from the steps the
// player runs. What scenarios do share is the disk: a file one of them makes is still there for
// the next run. Those that expect a new file therefore begin their page steps with Removed for its
// path, as ChooserMakesNewBook does with Neu.dbf, or a leftover would change what the chooser
// asks.
class Flow : public ::testing::TestWithParam<Scenario> {};

// One test for each entry of the list, so a failure names its scenario and a single one can be run
// by itself with a test filter.
TEST_P(Flow, Plays) {
    // A list of one: the scenario starts from its own seed and hands nothing on to another start.
    PlayInTurn({GetParam()});
}

// The tests get names such as Scenarios/Flow.Plays/SaveFails instead of a running number.
// GoogleTest demands that these names be unique and made of letters, digits and underscores; a
// duplicate, a blank or a hyphen in a scenario's name stops the test program when it registers its
// tests.
INSTANTIATE_TEST_SUITE_P(Scenarios, Flow, ::testing::ValuesIn(Scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             // The generator has to return a std::string, hence the conversion of
                             // the scenario's name.
                             return std::string(info.param.name);
                         });

// Two starts in one test, because the second lives on the registry and the file the first leaves
// behind. Their order is fixed: the second scenario has no seed of its own, and played alone or
// first it would not find the new book in its field.
TEST(FlowInTurn, BookMadeInAFolderServesTheNextStart) {
    const std::string folder = "N:\\E2e";
    // The same file as kE2eFolderBook, which BookInFolderOfFullStops makes as well. Both runs
    // remove it before they type the folder, so neither depends on what the other left.
    const std::string book = folder + "\\KaploAdr.dbf";
    // The first start removes an old book, types the folder, answers Yes twice, and must leave
    // N:\E2e\KaploAdr.dbf in the registry and as a file of 0 bytes. The second start reads that
    // path back, and its Finish goes straight to Exit, which shows that an empty book passes the
    // page's check and counts as unchanged. The file is removed only at the end of the second run;
    // doing so after the first would take away the book the second has to accept.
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
    // The state tells two things apart: whether this process is meant to run under code page 932
    // at all, and whether something is amiss with it when it is.
    const testing_support::CodePage932Run run = testing_support::CodePage932State();
    // Under the usual Western code page 1252 both characters exist, the yen sign as A5 and the
    // umlaut as FC, so the names would not be refused and the expected message would not come. An
    // ordinary run therefore skips the test, and the skip leaves the function at once, before
    // anything is played.
    if (!run.meant)
        GTEST_SKIP() << "runs under code page 932 in the ctest entry e2e.flow_cp932";
    // A run that is meant for code page 932 but is not set up for it must fail here and not skip,
    // or the ctest entry would look passed without having checked anything.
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
    // The folders must be given from the outside in, because CreateDirectoryA makes just the last
    // part of a path and fails when the folder above it is missing. A failure is not reported
    // here, so the caller has to check that the folder it needs is there.
    explicit MadeFolders(const std::vector<std::string>& folders) {
        // A folder that existed before makes CreateDirectoryA fail and is not noted, so it is not
        // removed later either. New ones go to the front: making KAPLO! and then KAPLO!\Fax leaves
        // the list as KAPLO!\Fax, KAPLO!. Had KAPLO! been there already, the list would hold
        // KAPLO!\Fax alone.
        for (const std::string& folder : folders)
            if (CreateDirectoryA(folder.c_str(), nullptr))
                m_made.insert(m_made.begin(), folder);
    }
    // Runs as well when an ASSERT leaves the test early, so a failed test cleans up the same way.
    ~MadeFolders() {
        // Goes from the innermost folder outwards, since RemoveDirectoryA takes away empty folders
        // only. For the same reason a folder into which something was put meanwhile stays,
        // together with the folders above it.
        for (const std::string& folder : m_made)
            RemoveDirectoryA(folder.c_str());
    }
    // Two objects with the same list would both remove the folders, and the first to go would do
    // so while the other one's test still needs them. Deleting the copy operations also keeps the
    // compiler from providing moves.
    MadeFolders(const MadeFolders&) = delete;
    MadeFolders& operator=(const MadeFolders&) = delete;

private:
    // Only the folders this object has made itself, innermost first, which is the order the
    // destructor needs.
    std::vector<std::string> m_made;
};

// The counterpart of PromptsReplacedByDefaults, where the same directory is refused because it
// does not exist. That scenario needs the directory to be gone again, which is why it is made for
// this test alone. Here it also has to count as a change the user made, although it is the
// default, and lead to the question to save.
TEST(FlowInTurn, DefaultJournalChosenOverTheStoredOneIsAskedAndSaved) {
    // The default journal directory passes its check only once it exists.
    const std::string journal = Expand("<appdata>\\KAPLO!\\Fax");
    // The outer folder comes first, as the constructor needs it. The object has a name so that it
    // lives to the end of the test; an unnamed one would remove the folders again at the end of
    // this statement, before the wizard is started.
    const MadeFolders made({Expand("<appdata>\\KAPLO!"), journal});
    // Compared for equality and not just for the directory bit: this catches a folder that could
    // not be made, for which the call returns INVALID_FILE_ATTRIBUTES, and also one with a hidden
    // or read-only attribute, which the journal page would refuse with a message of its own. The
    // cast makes both sides unsigned for the comparison.
    ASSERT_EQ(GetFileAttributesA(journal.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY))
        << journal;
    // The field is first checked to show the stored journal, so that typing the default is a real
    // change. Next must then pass without a message, and after Yes the registry holds the full
    // path of the default directory. The address book was not touched, yet its value is checked
    // too, because saving writes both paths.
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
