// The wizard flow's decisions without a window: the role's working pair, the completions
// before a check, whether Finish asks to save and with what, and what follows the answer.
#include "support/CodePageModels.h"
#include "maindlg/WizardFlow.h"
#include "base/Messages.h"
#include "paths/CodePage.h"
#include "res/resource.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using maindlg::Answer;
using maindlg::PathPair;

// Stand-ins for the prompt texts of the string table.
const char* const kJournalPrompt = ">> Journal eingeben <<";
// The escape \xE4 ends at the 'h', which is no hexadecimal digit. A letter from a to f directly
// after it would be taken into the escape, so a changed text may need its literal split there.
const char* const kBookPrompt = ">> Adressbuch ausw\xE4hlen <<";

// Used for failure output only. The quotes around each path make a blank, tab or line break that
// survived reading visible in the log.
std::string Describe(const PathPair& pair) {
    return "{\"" + pair.journalDir + "\", \"" + pair.addressBook + "\"}";
}

// Each row fills both roles' fields, reads the row's own pair, stores a new one and then reads
// both roles again. The last read is what catches a store that writes to the wrong role, since
// reading back the own pair would not show it.
TEST(WizardFlow, EachRoleReadsAndStoresOnlyItsOwnPair) {
    struct Case {
        const char* what;
        // The role as the flow gets it: 0 is the client here, and both 1 and -1 are expected to
        // select the server's fields.
        int role;
        bool server;
    };
    const Case cases[] = {
        {"client", 0, false},
        {"server", 1, true},
        // Any role other than client is the server's, as the flow reads the role page.
        {"a role read back as none", -1, true},
    };
    const PathPair client{"C:\\Client\\Fax", "C:\\Client\\adr.dbf"};
    const PathPair server{"S:\\Server\\Fax", "S:\\Server\\adr.dbf"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config::LanSettings settings;
        // The padding varies between blank, tab and line break, before and after the value.
        // Reading has to drop it, because the expected pairs hold the bare paths.
        settings.m_strJournalDirClient = " " + client.journalDir + "\t";
        settings.m_strAddressBookClient = client.addressBook + " ";
        settings.m_strJournalDirServer = "\n" + server.journalDir;
        settings.m_strAddressBookServer = " " + server.addressBook + " ";

        const PathPair read = maindlg::ReadPair(settings, c.role);
        const PathPair& own = c.server ? server : client;
        EXPECT_EQ(read.journalDir, own.journalDir) << Describe(read);
        EXPECT_EQ(read.addressBook, own.addressBook) << Describe(read);

        // The new values are padded as well. The test sees only the result of storing and then
        // reading, so it does not fix which of the two steps drops the blanks.
        maindlg::StorePair(settings, c.role, {" N:\\Neu ", "N:\\neu.dbf\t"});
        const PathPair mine = maindlg::ReadPair(settings, c.role);
        EXPECT_EQ(mine.journalDir, "N:\\Neu");
        EXPECT_EQ(mine.addressBook, "N:\\neu.dbf");
        // The opposite role is derived from the server flag rather than from the number, so the
        // row with role -1 also looks at the client's pair, role 0.
        const PathPair other = maindlg::ReadPair(settings, c.server ? 0 : 1);
        const PathPair& otherWant = c.server ? client : server;
        EXPECT_EQ(other.journalDir, otherWant.journalDir) << "the other role's pair was touched";
        EXPECT_EQ(other.addressBook, otherWant.addressBook) << "the other role's pair was touched";
    }
}

// Both completions change the entry in place and return whether they did. The rows pair each
// replacement with near misses: "N:" becomes "N:\" and reports true, while "n:", "N:\" and the
// empty text stay and report false.
TEST(WizardFlow, CompletionsBeforeTheChecks) {
    enum class Field { Journal, Book };
    struct Case {
        const char* what;
        Field field;
        std::string entry;
        // What the lookup returns if a completion calls it. The row with "D:" shows that a
        // looked-up journal default still goes through the bare-drive step: prompt, then "D:",
        // then "D:\".
        std::string defaultPath;
        std::string want;
        // Compared separately from the text, so a completion that reports a change without making
        // one, or the reverse, fails.
        bool wantChanged;
    };
    // The two defaults differ from every typed entry in the table, so a row that expects its entry
    // to stay would notice a default put in by mistake.
    const std::string kDefaultDir = "C:\\Users\\u\\AppData\\KAPLO!\\Fax";
    const std::string kDefaultBook = "C:\\Users\\u\\AppData\\adr.dbf";
    const std::string journalPrompt = kJournalPrompt;
    const std::string bookPrompt = kBookPrompt;
    const Case cases[] = {
        {"the journal prompt becomes the default directory", Field::Journal, journalPrompt,
         kDefaultDir, kDefaultDir, true},
        {"a bare upper-case drive gets its backslash", Field::Journal, "N:", kDefaultDir, "N:\\",
         true},
        {"a lower-case drive is not its own drive part and stays", Field::Journal,
         "n:", kDefaultDir, "n:", false},
        {"a drive root stays", Field::Journal, "N:\\", kDefaultDir, "N:\\", false},
        {"a directory stays", Field::Journal, "N:\\Fax", kDefaultDir, "N:\\Fax", false},
        {"an empty entry is no bare drive", Field::Journal, "", kDefaultDir, "", false},
        {"the prompt with a trailing blank is not the prompt", Field::Journal, journalPrompt + " ",
         kDefaultDir, journalPrompt + " ", false},
        {"a default that is a bare drive gets its backslash too", Field::Journal, journalPrompt,
         "D:", "D:\\", true},
        {"the address book prompt in the journal field stays", Field::Journal, bookPrompt,
         kDefaultDir, bookPrompt, false},
        {"the address book prompt becomes the default file", Field::Book, bookPrompt, kDefaultBook,
         kDefaultBook, true},
        {"a bare drive in the address book field stays", Field::Book, "N:", kDefaultBook,
         "N:", false},
        {"an address book file stays", Field::Book, "N:\\adr.dbf", kDefaultBook, "N:\\adr.dbf",
         false},
        {"an empty address book entry stays", Field::Book, "", kDefaultBook, "", false},
        {"the address book prompt with a trailing blank stays", Field::Book, bookPrompt + " ",
         kDefaultBook, bookPrompt + " ", false},
        {"the journal prompt in the address book field stays", Field::Book, journalPrompt,
         kDefaultBook, journalPrompt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string entry = c.entry;
        // The lambda holds a reference to the current row and is used only inside this pass of the
        // loop. It hands out a fresh string, so the completion cannot alter the row.
        const maindlg::DefaultLookup lookup = [&c] { return std::string(c.defaultPath); };
        // Only the journal completion takes a code page; the address book completion compares with
        // its prompt and leaves a bare drive such as "N:" to the later check.
        const bool changed = c.field == Field::Journal
                                 ? maindlg::CompleteJournalDir(entry, journalPrompt, lookup,
                                                               testing_support::CodePage1252())
                                 : maindlg::CompleteAddressBook(entry, bookPrompt, lookup);
        EXPECT_EQ(entry, c.want);
        EXPECT_EQ(changed, c.wantChanged);
    }
}

// Asking and the changed flag are separate results. In this table changed is true in exactly the
// rows whose role or channels differ from the start, while a new path alone gives ask without
// changed. A client that stays client goes from channels 0 to -1, which sets changed but must not
// raise the question.
TEST(WizardFlow, FinishAsksWhenSomethingChangedAndPassesTheChosenPairToSaving) {
    const PathPair defaults{"C:\\AppData\\KAPLO!\\Fax", "C:\\AppData\\adr.dbf"};
    // Both paths differ from the defaults, so a row can tell a path kept from the start from one
    // set to its default.
    const PathPair atStart{"N:\\Fax", "N:\\adr.dbf"};
    const std::string otherDir = "M:\\Journal";
    const std::string otherBook = "M:\\buch.dbf";
    struct Case {
        const char* what;
        // The start values come first in a row, followed by those at Finish. A client at Finish
        // has channels -1, whatever it started with.
        int roleAtStart, channelsAtStart;
        int role, channels;
        bool both;
        PathPair chosen;
        // Two independent expectations: whether the user is asked, and the flag that is handed on
        // to saving.
        bool wantAsk, wantChanged;
    };
    const Case cases[] = {
        {"a server with nothing changed is not asked", 1, 0, 1, 0, false, atStart, false, false},
        {"paths equal to the defaults instead of the stored ones ask", 1, 1, 1, 1, true, defaults,
         true, false},
        {"one path at its default instead of the stored one asks",
         1,
         0,
         1,
         0,
         false,
         {defaults.journalDir, atStart.addressBook},
         true,
         false},
        {"a new journal directory asks",
         1,
         0,
         1,
         0,
         false,
         {otherDir, atStart.addressBook},
         true,
         false},
        {"a new address book asks",
         1,
         0,
         1,
         0,
         false,
         {defaults.journalDir, otherBook},
         true,
         false},
        {"a journal directory differing only in case asks",
         1,
         0,
         1,
         0,
         false,
         {"n:\\fax", atStart.addressBook},
         true,
         false},
        {"an address book differing only in case asks",
         1,
         0,
         1,
         0,
         false,
         {atStart.journalDir, "N:\\ADR.dbf"},
         true,
         false},
        {"a client staying client is not asked, yet changed holds", 0, 0, 0, -1, false, atStart,
         false, true},
        {"a client staying client with a new path asks",
         0,
         0,
         0,
         -1,
         false,
         {otherDir, otherBook},
         true,
         true},
        {"client to server alone asks", 0, 0, 1, 0, false, atStart, true, true},
        {"server to client alone asks", 1, 1, 0, -1, false, defaults, true, true},
        {"one channel to both alone asks", 1, 0, 1, 1, true, atStart, true, true},
        {"both channels to one alone asks", 1, 1, 1, 0, false, defaults, true, true},
        {"a server on both channels with a new path",
         1,
         1,
         1,
         1,
         true,
         {otherDir, otherBook},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fields are set by position, with each current value before its start value, the
        // reverse of the table's order. Swapping two of these integers would still compile, so
        // keep the order in step with the structure.
        const maindlg::FinishDecision d = maindlg::DecideFinish({c.role,
                                                                 c.roleAtStart,
                                                                 c.channels,
                                                                 c.channelsAtStart,
                                                                 c.both,
                                                                 c.chosen,
                                                                 defaults,
                                                                 atStart,
                                                                 {kJournalPrompt, kBookPrompt}});
        EXPECT_EQ(d.ask, c.wantAsk);
        // The save data is compared in every row, also where nothing is asked, so the decision has
        // to fill it with the chosen pair regardless of the ask flag.
        EXPECT_EQ(d.save.addressBook, c.chosen.addressBook);
        EXPECT_EQ(d.save.journalDir, c.chosen.journalDir);
        EXPECT_EQ(d.save.changed, c.wantChanged);
        EXPECT_EQ(d.save.role, c.role);
        // The flag becomes the number 1 or 0 in the save data, so it is compared as an integer and
        // not as a truth value.
        EXPECT_EQ(d.save.both, c.both ? 1 : 0);
    }
}

// Each path is judged on its own against its own start value and prompt. With the journal stored
// and the book not, taking the default book while keeping the journal does not ask, but taking
// both defaults does, because the stored journal is then replaced.
TEST(WizardFlow, ADefaultCountsAsUnchangedOnlyWhereNothingWasStored) {
    // With nothing stored the start value is the prompt text, and the default needs no saving;
    // with a value stored, the default chosen instead is a change to ask about.
    const PathPair defaults{"C:\\AppData\\KAPLO!\\Fax", "C:\\AppData\\adr.dbf"};
    const PathPair stored{"N:\\Fax", "N:\\adr.dbf"};
    const PathPair prompts{kJournalPrompt, kBookPrompt};
    struct Case {
        const char* what;
        // A start value equal to the prompt means that nothing was stored for that path; the two
        // paths of a pair can differ in this.
        PathPair atStart, chosen;
        bool wantAsk;
    };
    const Case cases[] = {
        {"nothing stored, both defaults", prompts, defaults, false},
        {"nothing stored, the default journal, another book",
         prompts,
         {defaults.journalDir, "M:\\buch.dbf"},
         true},
        {"nothing stored, another journal, the default book",
         prompts,
         {"M:\\Journal", defaults.addressBook},
         true},
        {"both stored, the default journal chosen",
         stored,
         {defaults.journalDir, stored.addressBook},
         true},
        {"both stored, the default book chosen",
         stored,
         {stored.journalDir, defaults.addressBook},
         true},
        {"both stored, both kept", stored, stored, false},
        {"the journal stored, the book not, both defaults",
         {stored.journalDir, prompts.addressBook},
         defaults,
         true},
        {"the book stored, the journal not, both defaults",
         {prompts.journalDir, stored.addressBook},
         defaults,
         true},
        {"the journal stored, the book not, the journal kept and the default book",
         {stored.journalDir, prompts.addressBook},
         {stored.journalDir, defaults.addressBook},
         false},
        {"the defaults stored and kept", defaults, defaults, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Role and channels equal their start values in every row, so only the paths can cause the
        // question.
        const maindlg::FinishDecision d =
            maindlg::DecideFinish({1, 1, 1, 1, true, c.chosen, defaults, c.atStart, prompts});
        EXPECT_EQ(d.ask, c.wantAsk);
        EXPECT_EQ(d.save.journalDir, c.chosen.journalDir);
        EXPECT_EQ(d.save.addressBook, c.chosen.addressBook);
    }
}

// The answer is handled in two steps: SavesOn tells whether to save at all, and AfterAnswer turns
// the answer and the result of saving into closing or staying, with or without a message.
TEST(WizardFlow, AfterTheAnswerTheWizardClosesOrStaysOnTheAddressBookPage) {
    struct Case {
        const char* what;
        Answer answer;
        // The result of saving is an input here; the test itself saves nothing. For Cancel and No
        // it is false, and that must not produce the failure message.
        bool saved;
        bool wantSaves, wantClose;
        unsigned wantMessage, wantFlags;
    };
    // Only the last row has a message: a failed save keeps the wizard open, so the user's entries
    // are still there to correct.
    const Case cases[] = {
        {"Cancel stays and saves nothing", Answer::Cancel, false, false, false, 0, 0},
        {"No closes without saving", Answer::No, false, false, true, 0, 0},
        {"Yes with a good save closes without a message", Answer::Yes, true, true, true, 0, 0},
        {"Yes with a failed save says so and stays", Answer::Yes, false, true, false, IDS_NOT_SAVED,
         base::kMbIconError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(maindlg::SavesOn(c.answer), c.wantSaves);
        const maindlg::Outcome o = maindlg::AfterAnswer(c.answer, c.saved);
        EXPECT_EQ(o.close, c.wantClose);
        // A message id of 0 means that nothing is shown, and its flags are then 0 too.
        EXPECT_EQ(o.message, c.wantMessage);
        EXPECT_EQ(o.messageFlags, c.wantFlags);
    }
}

} // namespace
