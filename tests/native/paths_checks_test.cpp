/*
 * Runs the checks of a typed journal folder or address book against a fake file system and
 * compares the verdict, the messages in order and what the page holds afterwards. Rows of
 * CheckCase go through CheckRun, which fills the fakes, calls the check once in its constructor
 * and keeps the recordings for ExpectCases to compare. The drive and character rules are also
 * tested directly, without a page. Further tables with their own rows cover other character sets,
 * the exact questions put to the file system and the making of a missing book.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "support/CodePageModels.h"
#include "paths/PathChecks.h"
#include "res/resource.h"
#include "support/CheckMessages.h"
#include "support/RecordingEntryPage.h"
#include "support/RecordingMessages.h"
#include "support/CharacterSets.h"

namespace {

using paths::CodePage;
using testing_support::CodePage1252;
using testing_support::CodePage932;
using testing_support::RecordingEntryPage;
using testing_support::RecordingMessages;

// Held as strings rather than literals so that a test can extend a set, as kNameSet + "J" does.
const std::string kNameSet = testing_support::kNameSetText;
const std::string kPathSet = testing_support::kPathSetText;
// Rows keep a bare pointer into this string as the expected page text, so it has to outlive them;
// at namespace scope it does.
const std::string kDefaultBook = "C:\\Users\\Anna\\AppData\\Roaming\\KaploAdr.dbf";

// The answer for a path that does not exist. In a row it has a second use: CheckRun then leaves
// the entry out of the fake's map.
constexpr std::uint32_t kMissing = paths::kInvalidAttributes;
// The attribute numbers are the Windows bits and add up in the rows: 0x12 is a folder (0x10) that
// is hidden (0x02), 0x21 a file with the archive bit (0x20) that is read-only (0x01), and 0x120
// one that is temporary (0x100).
constexpr std::uint32_t kDir = 0x10;
constexpr std::uint32_t kFile = 0x20;
constexpr unsigned kUnknown = paths::kDriveUnknown;
// The numbers 1, 3 and 4 are the results of the Windows drive type query for a path that is no
// root, a fixed disk and a network drive.
constexpr unsigned kNoRoot = 1;
constexpr unsigned kFixed = 3;
constexpr unsigned kRemote = 4;
// Answers given to a question box. Rows also use 0 for a box that was closed, which must count as
// a refusal.
constexpr int kYes = base::kIdYes;
constexpr int kNo = base::kIdNo;

// Written as calls rather than nested braces, so that a table row stays on one or two lines.
using Paths = std::map<std::string, std::uint32_t>;
using Drives = std::map<std::string, unsigned>;
using Messages = std::vector<unsigned>;
using Asked = std::vector<std::string>;

// One further path for the fake to know besides the entry, such as the folder of a typed file or
// the name completed with ".dbf".
Paths Also(const std::string& path, std::uint32_t attributes) {
    return {{path, attributes}};
}
// Gives a single path its own drive type; every other path falls back to the row's general type.
Drives DriveOf(const std::string& path, unsigned driveType) {
    return {{path, driveType}};
}
// The casts are needed because the ids arrive as function parameters, and a signed one would be a
// narrowing conversion inside the braces. Shown() without arguments stands for no message at all.
template <typename... Ids> Messages Shown(Ids... ids) {
    return {static_cast<unsigned>(ids)...};
}
// Literals and strings can be mixed. Calls() without arguments expects that the file system was
// not asked.
template <typename... Texts> Asked Calls(Texts... paths) {
    return {std::string(paths)...};
}

// Attributes and drive types by exact path; records every question it is asked and every file
// it is told to make, which it makes unless creating fails.
class FakeFileSystem : public paths::FileSystem {
public:
    // A path that is not in this map is missing. The lookup is exact, so "N:\KAPLO" and
    // "N:\KAPLO." are two paths here; tests use that to see which spelling a check asks for.
    Paths attributes;
    Drives driveTypes;
    // The type for each path without an entry in driveTypes.
    unsigned driveType = kNoRoot;
    bool creationFails = false;
    // Existing paths the share grants no write right on.
    std::set<std::string> unwritable;
    // The interface's methods are const, yet each call has to leave a record, hence mutable for
    // the lists.
    mutable std::vector<std::string> attributeCalls;
    mutable std::vector<std::string> driveCalls;
    mutable std::vector<std::string> created;
    mutable std::vector<std::string> rightCalls;

    // The question is recorded before the lookup, so asking for a missing path counts as well.
    std::uint32_t AttributesOf(const std::string& path) const override {
        attributeCalls.push_back(path);
        auto it = attributes.find(path);
        return it == attributes.end() ? kMissing : it->second;
    }
    // Like the attributes, asked by the exact text: the caller may pass a whole path, and the
    // record shows whether it passed that or a root.
    unsigned DriveTypeOf(const std::string& path) const override {
        driveCalls.push_back(path);
        auto it = driveTypes.find(path);
        return it == driveTypes.end() ? driveType : it->second;
    }
    // An attempt is recorded even when it is set to fail. The new file is not entered in the
    // attributes, so a later question about the same path would still find it missing.
    bool CreateEmptyFile(const std::string& path) const override {
        created.push_back(path);
        return !creationFails;
    }
    // Questions about folders and about files go into the same list, so a limit on its length
    // covers both kinds together.
    bool MayCreateIn(const std::string& folder) const override {
        rightCalls.push_back(folder);
        return unwritable.count(folder) == 0;
    }
    bool MayWrite(const std::string& file) const override {
        rightCalls.push_back(file);
        return unwritable.count(file) == 0;
    }
};

// The two sets are plain members so that a test can replace them before the run; the default
// address book is the same for all tests.
class FakeTexts : public paths::CheckTexts {
public:
    std::string pathSet = kPathSet;
    std::string nameSet = kNameSet;

    std::string PathSet() const override { return pathSet; }
    std::string NameSet() const override { return nameSet; }
    std::string DefaultAddressBook() const override { return kDefaultBook; }
};

using Check = bool (*)(const std::string&, paths::EntryPage&, const paths::CheckServices&);

// One run of a check: the entry, what the file system says of it and of other paths, the
// answer to a question, and what the user and the page see afterwards.
// pageAfter nullptr: the page keeps the entry.
struct CheckCase {
    const char* what;
    // The text typed by the user, which is both handed to the check and put on the page
    // beforehand.
    std::string entry;
    // The attributes of the entry itself. kMissing leaves it unknown to the fake, unless the row
    // names the same path among the others.
    std::uint32_t attributes;
    unsigned driveType;
    // The same answer goes to whatever the check asks in this run.
    int answer;
    bool accepted;
    // Message ids in the order shown, with a question among them. The box flags are not written in
    // the rows; WithCheckFlags adds them for the comparison.
    Messages messages;
    const char* pageAfter;
    // This field and those after it have defaults, so a row can stop at pageAfter. Rows that need
    // a later field have to spell out the ones before it, which is why some contain empty braces.
    Paths others = {};
    Drives driveTypes = {};
    // Paths that exist with ordinary attributes but that nobody may write to, which the attribute
    // bits alone would not show.
    std::set<std::string> unwritable = {};
};

// Keeps the fakes alive together with the verdict, so that the caller can read what was asked and
// shown after the check has returned.
struct CheckRun {
    FakeFileSystem files;
    RecordingMessages messages;
    RecordingEntryPage page;
    FakeTexts texts;
    bool accepted = false;

    // The check runs inside the constructor, so everything it needs must come in through the row
    // and the sets. A test that has to alter a fake in another way must build its fakes itself.
    CheckRun(Check check, const CheckCase& c, const CodePage& cp, const FakeTexts& sets = {})
        : messages(c.answer), page(c.entry), texts(sets) {
        // The other paths go in first and the entry after them, so the entry's own attributes win
        // if a row names the same path twice.
        files.attributes = c.others;
        if (c.attributes != kMissing)
            files.attributes[c.entry] = c.attributes;
        files.driveType = c.driveType;
        files.driveTypes = c.driveTypes;
        files.unwritable = c.unwritable;
        // The check works on these members and not on copies, so their recordings can be read
        // afterwards.
        accepted = check(c.entry, page, {files, messages, texts, cp});
    }
};

using testing_support::WithCheckFlags;

// A set drops repeats, so it is smaller than the list exactly when some path was asked twice.
bool NoneTwice(const std::vector<std::string>& asked) {
    return std::set<std::string>(asked.begin(), asked.end()).size() == asked.size();
}

// Besides the expected results, each row is held to general rules: the field shows what is stored,
// no path is asked twice for attributes or drive type, and the write right is asked at most once.
void ExpectCases(Check check, const std::vector<CheckCase>& cases,
                 const CodePage& cp = CodePage1252()) {
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        CheckRun run(check, c, cp);
        EXPECT_EQ(run.accepted, c.accepted);
        EXPECT_EQ(run.messages.shown, WithCheckFlags(c.messages));
        // A row without a page text expects the entry back unchanged, also after a refusal. The
        // null pointer is tested first, because it must not reach a string conversion.
        EXPECT_EQ(run.page.stored, c.pageAfter ? c.pageAfter : c.entry);
        EXPECT_EQ(run.page.field, run.page.stored) << "the page shows what it stores";
        EXPECT_TRUE(NoneTwice(run.files.attributeCalls)) << "attributes asked twice";
        EXPECT_TRUE(NoneTwice(run.files.driveCalls)) << "drive type asked twice";
        EXPECT_LE(run.files.rightCalls.size(), 1u) << "the write right asked more than once";
    }
}

} // namespace

// Two rules meet here. Without a drive letter and backslash a path holds only if the drive type is
// unknown, so "\\srv\share\Fax" fails on a fixed type and passes on an unknown one. A path
// relative to a drive, such as "N:KAPLO", fails whatever the type, and its type is then not asked.
TEST(DriveRule, NeedsADriveLetterUnlessTheTypeIsUnknown) {
    struct Case {
        std::string entry;
        unsigned driveType;
        bool holds;
        // False where the text alone decides, so that the file system must not be troubled.
        bool asked = true;
        // How the caller reads a bare "N:". With Root it holds like "N:\"; with CurrentFolder it
        // is refused without a question, even on a drive of unknown type.
        paths::BareDrive bareDrive = paths::BareDrive::Root;
    } cases[] = {
        {"C:\\Fax", kFixed, true},
        {"X:\\Fax", kRemote, true},
        {"x:\\Fax", kNoRoot, true},
        {"A:\\Fax", 2, true},
        {"\\\\srv\\share\\Fax", kFixed, false},
        {"\\\\srv\\share\\Fax", kNoRoot, false},
        {"\\\\srv\\share\\Fax", kUnknown, true},
        {"Fax", kFixed, false},
        {"\\Fax", kFixed, false},
        {"1:\\Fax", kFixed, false},
        {"Fax", kUnknown, true},
        // A bare drive is its root where the check makes that of it, else the drive's current
        // folder; anything else after the colon is relative to that folder, whatever the
        // drive's type.
        {"N:", kRemote, true},
        {"n:", kRemote, true},
        {"n:", kRemote, false, false, paths::BareDrive::CurrentFolder},
        {"N:", kUnknown, false, false, paths::BareDrive::CurrentFolder},
        {"N:\\", kRemote, true, true, paths::BareDrive::CurrentFolder},
        {"N:KAPLO\\Journal", kRemote, false, false},
        {"N:KAPLO\\Journal", kUnknown, false, false},
        {"n:Adressen.dbf", kRemote, false, false},
        {"N:.", kRemote, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + " type " + std::to_string(c.driveType));
        // A new fake for each row, so the recorded calls belong to this entry alone.
        FakeFileSystem files;
        files.driveType = c.driveType;
        EXPECT_EQ(paths::DriveRuleHolds(c.entry, files, CodePage1252(), c.bareDrive), c.holds);
        // The type is asked for the whole entry, not its root.
        EXPECT_EQ(files.driveCalls, c.asked ? Calls(c.entry) : Calls());
    }
}

// The outcome depends on where the last backslash lies. "X:\Fax\Jour?al" fails, while
// "X:\Daten\Fa*x\" passes because the name before a final backslash is not examined. Such a name
// is not accepted for good: the journal check still asks whether the folder exists.
TEST(CharacterRules, JournalEntry) {
    struct Case {
        std::string entry;
        bool holds;
    } cases[] = {
        {"X:\\Fax", true},
        {"X:\\Fax\\", true},
        {"X:\\", true},
        {"X:", true},
        {"x:", true},
        {"\\\\srv\\share\\Fax", true},
        {"X", false},  // no backslash: its last character is dropped and nothing is left
        {"", false},   // nothing to examine
        {"ab", true},  // no backslash: only "a" is examined
        {"a?", true},  // the last character of a text without backslash is not examined
        {"?a", false}, // but the rest is
        {"X:\\Fax\\Jour?al", false},
        {"X:\\Fax\\a:", true},        // a last name of two characters is not held to the name set
        {"X:\\Fax\\ab:", false},      // one of three is
        {"X:\\Fa|x\\a:", false},      // the path set still applies to the whole entry
        {"X:\\Daten\\Fa*x\\", true},  // the last name of an entry ending in '\' is not examined
        {"X:\\Dat:\\Fax\\", false},   // the one before it is
        {"X:\\D:\\Fax\\", true},      // unless it has two characters
        {"X:\\Da*ten\\Fax\\", false}, // the path set applies up to the last name
        {"X:/Fax", false},
        {"X:\\Fax\\a\"b", false},
        {"X:\\Fax\\a<b", false},
        {"X:\\Fax\\a>b", false},
        {"X:\\Fax\\a:b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The path set comes before the name set. Both are plain strings, so exchanging them would
        // compile and only show up as wrong verdicts.
        EXPECT_EQ(paths::CheckJournalChars(c.entry, kPathSet, kNameSet, CodePage1252()), c.holds);
    }
}

// Here every part of the entry is examined, and an empty text holds, unlike for the journal; the
// address book check reports emptiness with its own message. A colon belongs to the name set only:
// "A:r.dbf" passes without a backslash, but as a last name in "X:\Daten\A:r.dbf" it fails.
TEST(CharacterRules, AddressBookEntry) {
    struct Case {
        std::string entry;
        bool holds;
    } cases[] = {
        {"X:\\Daten\\Adr.dbf", true},
        {"X:\\Daten\\", true},
        {"Adr.dbf", true},
        {"A:r.dbf", true}, // no backslash: only the path set applies
        {"A*r.dbf", false},
        {"X:\\Da*ten\\Adr.dbf", false},
        {"X:\\Daten\\A:r.dbf", false},
        {"X:\\Daten\\A/r.dbf", false},
        {"X:\\Da|ten\\", false},
        {"\\\\srv\\share\\Adr.dbf", true},
        {">> KAPLO! Adressbuch ausw\xE4hlen <<", false},
        {"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(paths::CheckAddressBookChars(c.entry, kPathSet, kNameSet, CodePage1252()),
                  c.holds);
    }
}

TEST(CharacterRules, DoubleByteTrailBytesAreNoSetMembers) {
    // 0x95 0x5C and 0x95 0x7C carry a '\' and a '|' as trail byte.
    const std::string backslashTrail = "X:\\Daten\\Adr\x95\x5C.dbf";
    // Read with code page 932 the two bytes are one character; read with 1252 the second is a '|'
    // of its own. The same text therefore passes below with one model and fails with the other.
    const std::string barTrail = "X:\\Dat\x95\x7C\\Adr.dbf";
    EXPECT_TRUE(paths::CheckAddressBookChars(backslashTrail, kPathSet, kNameSet, CodePage932()));
    EXPECT_TRUE(paths::CheckAddressBookChars(barTrail, kPathSet, kNameSet, CodePage932()));
    EXPECT_TRUE(paths::CheckJournalChars(barTrail, kPathSet, kNameSet, CodePage932()));
    EXPECT_FALSE(paths::CheckAddressBookChars(barTrail, kPathSet, kNameSet, CodePage1252()));
    // Without a backslash the whole last character, both bytes, is left out of the test.
    EXPECT_TRUE(paths::CheckJournalChars("ab\x95\x7C", kPathSet, kNameSet, CodePage932()));
    // A lead byte with nothing after it counts as one character. It is left out and "a" remains,
    // which passes.
    EXPECT_TRUE(paths::CheckJournalChars("a\x95", kPathSet, kNameSet, CodePage932()));
    // The two bytes are the only character, and leaving it out leaves nothing. That is refused,
    // just like the single letter "X".
    EXPECT_FALSE(paths::CheckJournalChars("\x95\x7C", kPathSet, kNameSet, CodePage932()));
}

// The rows fix the order of the rules. An empty entry and bad characters come first, then whether
// the path exists, then the drive rule, then hidden, system and temporary, and last read-only and
// the write right. So a missing share is reported as not found, an existing one as having no
// drive, and attributes 0x13 with the message for attributes rather than the one for read-only.
TEST(JournalCheck, RulesMessagesAndQuestion) {
    const std::string share = "\\\\srv\\share\\Fax";
    // The question is recorded like any other message. After No or a closed box the list ends with
    // it: the refusal needs no further message.
    const Messages question = Shown(IDS_JOURNAL_IS_FILE);
    // A read-only file (0x21) is accepted, since after Yes only its folder is used; a hidden or
    // system file is refused before the question. Taking the folder of "X:\journal.db" has to
    // leave "X:\" with its backslash, because "X:" would mean the drive's current folder.
    const std::vector<CheckCase> cases = {
        {"empty entry", "", kDir, kRemote, kYes, false, Shown(IDS_JOURNAL_EMPTY), nullptr},
        {"one character", "X", kDir, kRemote, kYes, false, Shown(IDS_JOURNAL_BAD_CHARS), nullptr},
        {"path set member", "X:\\Fax\\Jour?al", kDir, kRemote, kYes, false,
         Shown(IDS_JOURNAL_BAD_CHARS), nullptr},
        {"name set member", "X:\\Fax\\ab:", kDir, kRemote, kYes, false,
         Shown(IDS_JOURNAL_BAD_CHARS), nullptr},
        {"missing", "X:\\Fax", kMissing, kRemote, kYes, false, Shown(IDS_JOURNAL_NOT_FOUND),
         nullptr},
        {"last name unexamined, missing", "X:\\D\\Fa*x\\", kMissing, kRemote, kYes, false,
         Shown(IDS_JOURNAL_NOT_FOUND), nullptr},
        {"share that exists", share, kDir, kFixed, kYes, false, Shown(IDS_JOURNAL_NO_DRIVE),
         nullptr},
        {"share that does not exist", share, kMissing, kFixed, kYes, false,
         Shown(IDS_JOURNAL_NOT_FOUND), nullptr},
        {"share on a drive of unknown type", share, kDir, kUnknown, kYes, true, Shown(), nullptr},
        // The drive rule comes before the attributes.
        {"hidden folder on a share", share, 0x12, kFixed, kYes, false, Shown(IDS_JOURNAL_NO_DRIVE),
         nullptr},
        {"hidden file on a share", share + "\\j.db", 0x22, kFixed, kYes, false,
         Shown(IDS_JOURNAL_NO_DRIVE), nullptr},
        {"relative folder", "Fax\\Journal", kDir, kFixed, kYes, false, Shown(IDS_JOURNAL_NO_DRIVE),
         nullptr},
        {"local disk", "C:\\Fax", kDir, kFixed, kYes, true, Shown(), nullptr},
        {"network drive", "X:\\Fax", kDir, kRemote, kYes, true, Shown(), nullptr},
        {"not a root, so no root dir", "X:\\Fax", kDir, kNoRoot, kYes, true, Shown(), nullptr},
        {"folder with backslash", "X:\\Fax\\", kDir, kRemote, kYes, true, Shown(), nullptr},
        {"root", "X:\\", kDir, kRemote, kYes, true, Shown(), nullptr},
        {"archive bit", "X:\\Fax", 0x30, kRemote, kYes, true, Shown(), nullptr},
        {"hidden folder", "X:\\Fax", 0x12, kRemote, kYes, false, Shown(IDS_JOURNAL_ATTRIBUTES),
         nullptr},
        {"system folder", "X:\\Fax", 0x14, kRemote, kYes, false, Shown(IDS_JOURNAL_ATTRIBUTES),
         nullptr},
        {"temporary folder", "X:\\Fax", 0x110, kRemote, kYes, false, Shown(IDS_JOURNAL_ATTRIBUTES),
         nullptr},
        {"read-only folder", "X:\\Fax", 0x11, kRemote, kYes, false, Shown(IDS_JOURNAL_READ_ONLY),
         nullptr},
        {"hidden and read-only folder", "X:\\Fax", 0x13, kRemote, kYes, false,
         Shown(IDS_JOURNAL_ATTRIBUTES), nullptr},
        // A share's rights refuse writes without the attribute, which Windows sets on folders
        // for its own reasons.
        {"a folder the share lets nobody write",
         "X:\\Fax",
         kDir,
         kRemote,
         kYes,
         false,
         Shown(IDS_JOURNAL_READ_ONLY),
         nullptr,
         {},
         {},
         {"X:\\Fax"}},
        {"a file's folder the share lets nobody write",
         "X:\\Fax\\journal.db",
         kFile,
         kRemote,
         kYes,
         false,
         Shown(IDS_JOURNAL_IS_FILE, IDS_JOURNAL_READ_ONLY),
         nullptr,
         Also("X:\\Fax", kDir),
         {},
         {"X:\\Fax"}},
        {"file, Yes", "X:\\Fax\\journal.db", kFile, kRemote, kYes, true, question, "X:\\Fax",
         Also("X:\\Fax", kDir)},
        {"file, No", "X:\\Fax\\journal.db", kFile, kRemote, kNo, false, question, nullptr,
         Also("X:\\Fax", kDir)},
        {"file, box closed", "X:\\Fax\\journal.db", kFile, kRemote, 0, false, question, nullptr,
         Also("X:\\Fax", kDir)},
        {"file in a root, Yes", "X:\\journal.db", kFile, kRemote, kYes, true, question, "X:\\",
         Also("X:\\", kDir)},
        {"file in a lower-case root", "x:\\journal.db", kFile, kRemote, kYes, true, question,
         "x:\\", Also("x:\\", kDir)},
        {"read-only file is a file", "X:\\F\\j.db", 0x21, kRemote, kYes, true, question, "X:\\F",
         Also("X:\\F", kDir)},
        {"hidden file", "X:\\Fax\\journal.db", 0x22, kRemote, kYes, false,
         Shown(IDS_JOURNAL_ATTRIBUTES), nullptr},
        {"system file", "X:\\Fax\\journal.db", 0x24, kRemote, kYes, false,
         Shown(IDS_JOURNAL_ATTRIBUTES), nullptr},
    };
    ExpectCases(paths::CheckJournalDir, cases);
}

// The folder goes through its rules a second time, with one difference: if it turns out to be a
// plain file, it is reported as not found and no second question follows. On each refusal the page
// keeps the file name as typed.
TEST(JournalCheck, FolderOfAFileMeetsTheDirectoryRules) {
    // After Yes the folder taken from the file must pass what it would have to pass if typed.
    const std::string file = "X:\\Fax\\journal.db";
    const Messages question = Shown(IDS_JOURNAL_IS_FILE);
    // The expected sequence where the user says Yes and the folder then fails: first the question,
    // then the message with this id.
    auto then = [](unsigned id) { return Shown(IDS_JOURNAL_IS_FILE, id); };
    // In the row "folder on a drive of known type" only the file has the unknown type, so it
    // passes, while its folder gets the fixed type and fails. The row with an empty folder enters
    // "" as an existing directory, so the refusal cannot come from the fake's answer.
    const std::vector<CheckCase> cases = {
        {"folder with archive bit", file, kFile, kRemote, kYes, true, question, "X:\\Fax",
         Also("X:\\Fax", 0x30)},
        {"folder gone", file, kFile, kRemote, kYes, false, then(IDS_JOURNAL_NOT_FOUND), nullptr},
        {"hidden folder", file, kFile, kRemote, kYes, false, then(IDS_JOURNAL_ATTRIBUTES), nullptr,
         Also("X:\\Fax", 0x12)},
        {"temporary folder", file, kFile, kRemote, kYes, false, then(IDS_JOURNAL_ATTRIBUTES),
         nullptr, Also("X:\\Fax", 0x110)},
        {"read-only folder", file, kFile, kRemote, kYes, false, then(IDS_JOURNAL_READ_ONLY),
         nullptr, Also("X:\\Fax", 0x11)},
        {"hidden and read-only folder", file, kFile, kRemote, kYes, false,
         then(IDS_JOURNAL_ATTRIBUTES), nullptr, Also("X:\\Fax", 0x13)},
        {"the folder is a file", file, kFile, kRemote, kYes, false, then(IDS_JOURNAL_NOT_FOUND),
         nullptr, Also("X:\\Fax", kFile)},
        {"hidden root", "X:\\j.db", kFile, kRemote, kYes, false, then(IDS_JOURNAL_ATTRIBUTES),
         nullptr, Also("X:\\", 0x12)},
        // Relative to the drive's current folder: refused before the question.
        {"drive and file name", "N:journal.db", kFile, kRemote, kYes, false,
         Shown(IDS_JOURNAL_NO_DRIVE), nullptr},
        // The drive rule lets this file through, but nothing is left of its folder.
        {"file below the root of an unknown drive", "\\journal.db", kFile, kUnknown, kYes, false,
         then(IDS_JOURNAL_NOT_FOUND), nullptr, Also("", kDir)},
        // The drive rule is asked for the folder too.
        {"folder on a drive of known type", "\\Fax\\j.db", kFile, kFixed, kYes, false,
         then(IDS_JOURNAL_NO_DRIVE), nullptr, Also("\\Fax", kDir),
         DriveOf("\\Fax\\j.db", kUnknown)},
        {"folder on a drive of unknown type", "\\Fax\\j.db", kFile, kUnknown, kYes, true, question,
         "\\Fax", Also("\\Fax", kDir)},
        {"file, No", file, kFile, kRemote, kNo, false, question, nullptr, Also("X:\\Fax", 0x12)},
    };
    ExpectCases(paths::CheckJournalDir, cases);
}

// In the rows with full stops the entry itself is missing and only the shortened path exists. They
// pass only if the check shortens the name before asking, and the page must then hold the short
// form, not the typed one.
TEST(JournalCheck, TakesTheFolderAsTheSystemReadsIt) {
    // Several rows point into this string for the expected page text, so it has to live as long as
    // the table.
    const std::string journal = "N:\\KAPLO\\Journal";
    const Messages question = Shown(IDS_JOURNAL_IS_FILE);
    // The device rows answer as an existing file or folder, which shows that the name alone
    // refuses them. "NULL" is the counter-example: it begins like a device but is an ordinary
    // folder name.
    const std::vector<CheckCase> cases = {
        {"a final full stop", journal + ".", kMissing, kRemote, kYes, true, Shown(),
         journal.c_str(), Also(journal, kDir)},
        {"this folder", journal + "\\.", kMissing, kRemote, kYes, true, Shown(), journal.c_str(),
         Also(journal, kDir)},
        {"three full stops", journal + "\\...", kMissing, kRemote, kYes, true, Shown(),
         journal.c_str(), Also(journal, kDir)},
        {"the root and this folder", "N:\\.", kMissing, kRemote, kYes, true, Shown(), "N:\\",
         Also("N:\\", kDir)},
        {"a file in a folder with a final full stop", "N:\\Fax.\\j.db", kFile, kRemote, kYes, true,
         question, "N:\\Fax", Also("N:\\Fax", kDir)},
        // A device answers as a plain file, but is none: no question, no folder taken.
        {"a device", "N:\\KAPLO\\NUL", kFile, kRemote, kYes, false, Shown(IDS_JOURNAL_NOT_FOUND),
         nullptr},
        {"a device with an extension", "N:\\KAPLO\\com1.txt", kFile, kRemote, kYes, false,
         Shown(IDS_JOURNAL_NOT_FOUND), nullptr},
        // Windows opens the port COM1 for COM and a superscript one.
        {"a port with a superscript digit", "N:\\KAPLO\\COM\xB9", kDir, kRemote, kYes, false,
         Shown(IDS_JOURNAL_NOT_FOUND), nullptr},
        {"a device and a full stop", "N:\\KAPLO\\CON.", kFile, kRemote, kYes, false,
         Shown(IDS_JOURNAL_NOT_FOUND), nullptr},
        {"a bare device", "NUL", kFile, kRemote, kYes, false, Shown(IDS_JOURNAL_NOT_FOUND),
         nullptr},
        {"a folder that only looks like one", "N:\\KAPLO\\NULL", kDir, kRemote, kYes, true, Shown(),
         nullptr},
        // Relative to the drive's current folder, which differs from PC to PC.
        {"relative to a drive", "N:KAPLO\\Journal", kDir, kRemote, kYes, false,
         Shown(IDS_JOURNAL_NO_DRIVE), nullptr},
        {"relative to a drive of unknown type", "N:KAPLO", kDir, kUnknown, kYes, false,
         Shown(IDS_JOURNAL_NO_DRIVE), nullptr},
        // The flow completes only "N:"; "n:" is the drive's current folder on each PC.
        {"a lower-case bare drive", "n:", kDir, kRemote, kYes, false, Shown(IDS_JOURNAL_NO_DRIVE),
         nullptr},
    };
    ExpectCases(paths::CheckJournalDir, cases);
}

// The device name is recognised without its extension, without regard to case and without blanks
// or full stops behind it: "LPT1 .dbf ." still counts as LPT1. The refusal is the plain not-found
// message.
TEST(AddressBookCheck, NeverADeviceNorAPathRelativeToADrive) {
    const Messages question = Shown(IDS_BOOK_IS_DIRECTORY);
    // The row "NUL, not completed" offers an existing "NUL.dbf", so adding the extension would
    // find a file; the entry has to be refused all the same. In the last row a bare "N:" counts as
    // the root, whereas the journal check refuses "n:".
    const std::vector<CheckCase> cases = {
        // The system answers "a plain file" for a device: the suite would write into it.
        {"NUL with the extension", "N:\\KAPLO\\NUL.dbf", kFile, kRemote, kYes, false,
         Shown(IDS_BOOK_NOT_FOUND), nullptr},
        {"NUL, not completed", "N:\\KAPLO\\NUL", kFile, kRemote, kYes, false,
         Shown(IDS_BOOK_NOT_FOUND), nullptr, Also("N:\\KAPLO\\NUL.dbf", kFile)},
        {"NUL alone", "NUL", kFile, kUnknown, kYes, false, Shown(IDS_BOOK_NOT_FOUND), nullptr},
        {"COM1", "N:\\KAPLO\\COM1.dbf", kFile, kRemote, kYes, false, Shown(IDS_BOOK_NOT_FOUND),
         nullptr},
        {"AUX in lower case", "N:\\KAPLO\\aux.dbf", kFile, kRemote, kYes, false,
         Shown(IDS_BOOK_NOT_FOUND), nullptr},
        {"CON", "N:\\CON", kFile, kRemote, kYes, false, Shown(IDS_BOOK_NOT_FOUND), nullptr},
        {"LPT and a superscript two", "N:\\KAPLO\\LPT\xB2.dbf", kFile, kRemote, kYes, false,
         Shown(IDS_BOOK_NOT_FOUND), nullptr},
        {"CONIN$", "N:\\CONIN$", kFile, kRemote, kYes, false, Shown(IDS_BOOK_NOT_FOUND), nullptr},
        {"a blank and a full stop after it", "N:\\LPT1 .dbf .", kFile, kRemote, kYes, false,
         Shown(IDS_BOOK_NOT_FOUND), nullptr},
        {"a book that only looks like one", "N:\\KAPLO\\NULL.dbf", kFile, kRemote, kYes, true,
         Shown(), nullptr},
        {"relative to a drive", "N:KAPLO\\Adressen.dbf", kFile, kRemote, kYes, false,
         Shown(IDS_BOOK_NO_DRIVE), nullptr},
        {"a folder relative to a drive", "N:KAPLO", kDir, kRemote, kYes, false,
         Shown(IDS_BOOK_NO_DRIVE), nullptr},
        {"a bare drive keeps its root", "N:", kDir, kRemote, kYes, true, question,
         "N:\\KaploAdr.dbf"},
    };
    ExpectCases(paths::CheckAddressBook, cases);
}

// Cutting a file name off has to step by characters. For the file "X:\" followed by the bytes 0x95
// 0x5C, the last separator is the backslash after the colon, so the folder is "X:\". Searching for
// the last byte 0x5C would cut through the character.
TEST(JournalCheck, DoubleByteFolderNames) {
    // "\x95\x5C" ends in a byte equal to '\': only the backslash before it separates.
    const Messages question = Shown(IDS_JOURNAL_IS_FILE);
    const std::vector<CheckCase> cases = {
        {"file below a double-byte folder", "X:\\\x95\x5C\\j.db", kFile, kRemote, kYes, true,
         question, "X:\\\x95\x5C", Also("X:\\\x95\x5C", kDir)},
        {"double-byte file in a root", "X:\\\x95\x5C", kFile, kRemote, kYes, true, question, "X:\\",
         Also("X:\\", kDir)},
        {"double-byte folder", "X:\\Fax\x95\x5C", kDir, kRemote, kYes, true, Shown(), nullptr},
        {"trail byte '|' is no set member", "X:\\\x95\x7C", kDir, kRemote, kYes, true, Shown(),
         nullptr},
    };
    // The model has to be passed here; with the default 1252 the byte 0x5C would count as a
    // separator and the expected folders would be others.
    ExpectCases(paths::CheckJournalDir, cases, CodePage932());
}

// The order is the same as for the journal: characters, existence, drive rule, attributes,
// read-only. Before a path counts as missing, ".dbf" is tried, but only if the entry has no full
// stop at all. After Yes to the folder question, the book's default name is added to the folder.
TEST(AddressBookCheck, RulesMessagesAndCompletions) {
    // Differs from the default book only in the case of some letters. The missing default is
    // accepted by exact comparison, so this spelling is refused as not found.
    const std::string defaultUpper = "C:\\Users\\Anna\\AppData\\Roaming\\KAPLOAdr.dbf";
    // The same share is used existing and missing, and with fixed and unknown drive types, to keep
    // apart the not-found message, the drive message and acceptance.
    const std::string share = "\\\\srv\\share\\Adr.dbf";
    // The prompt as an entry has to end in the message for bad characters, even though the fake
    // says a file of that name exists.
    const std::string prompt = ">> KAPLO! Adressbuch ausw\xE4hlen <<";
    const Messages question = Shown(IDS_BOOK_IS_DIRECTORY);
    // Completions by example: "X:\D\Adressen" becomes "X:\D\Adressen.dbf" whether the file was
    // found with or without the extension. "X:\D.alt\Adr" stays, since the full stop in the folder
    // already counts. "X:\Daten\\" loses both final backslashes before one is added, and "x:"
    // gives "X:\KaploAdr.dbf" with an upper-case letter.
    const std::vector<CheckCase> cases = {
        {"empty entry", "", kFile, kRemote, kYes, false, Shown(IDS_BOOK_EMPTY), nullptr},
        {"prompt text", prompt, kFile, kRemote, kYes, false, Shown(IDS_BOOK_BAD_CHARS), nullptr},
        {"path set member", "X:\\Da*ten\\Adr.dbf", kFile, kRemote, kYes, false,
         Shown(IDS_BOOK_BAD_CHARS), nullptr},
        {"name set member", "X:\\Daten\\A:r.dbf", kFile, kRemote, kYes, false,
         Shown(IDS_BOOK_BAD_CHARS), nullptr},
        {"missing, .dbf exists", "X:\\D\\Adressen", kMissing, kRemote, kYes, true, Shown(),
         "X:\\D\\Adressen.dbf", Also("X:\\D\\Adressen.dbf", kFile)},
        {"missing, no .dbf", "X:\\D\\Adressen", kMissing, kRemote, kYes, false,
         Shown(IDS_BOOK_NOT_FOUND), nullptr},
        {"missing with extension", "X:\\D\\Neu.dbf", kMissing, kRemote, kYes, false,
         Shown(IDS_BOOK_NOT_FOUND), nullptr, Also("X:\\D\\Neu.dbf.dbf", kFile)},
        {"default, missing", kDefaultBook, kMissing, kFixed, kYes, true, Shown(), nullptr},
        {"default in another case", defaultUpper, kMissing, kFixed, kYes, false,
         Shown(IDS_BOOK_NOT_FOUND), nullptr},
        {"existing file", "X:\\Daten\\Adr.dbf", kFile, kRemote, kYes, true, Shown(), nullptr},
        {"other extension", "X:\\Daten\\Adr.txt", kFile, kRemote, kYes, true, Shown(), nullptr},
        {"existing file without extension", "X:\\D\\Adressen", kFile, kRemote, kYes, true, Shown(),
         "X:\\D\\Adressen.dbf"},
        {"full stop in a folder is an extension", "X:\\D.alt\\Adr", kFile, kRemote, kYes, true,
         Shown(), nullptr},
        {"share that exists", share, kFile, kFixed, kYes, false, Shown(IDS_BOOK_NO_DRIVE), nullptr},
        {"share that does not exist", share, kMissing, kFixed, kYes, false,
         Shown(IDS_BOOK_NOT_FOUND), nullptr},
        {"share on a drive of unknown type", share, kFile, kUnknown, kYes, true, Shown(), nullptr},
        // The drive rule comes before the attributes.
        {"hidden file on a share", share, 0x22, kFixed, kYes, false, Shown(IDS_BOOK_NO_DRIVE),
         nullptr},
        {"hidden folder on a share", "\\\\srv\\share\\Adr", 0x12, kFixed, kYes, false,
         Shown(IDS_BOOK_NO_DRIVE), nullptr},
        {"relative file", "Adr.dbf", kFile, kFixed, kYes, false, Shown(IDS_BOOK_NO_DRIVE), nullptr},
        {"hidden file", "X:\\Adr.dbf", 0x22, kRemote, kYes, false, Shown(IDS_BOOK_ATTRIBUTES),
         nullptr},
        {"system file", "X:\\Adr.dbf", 0x24, kRemote, kYes, false, Shown(IDS_BOOK_ATTRIBUTES),
         nullptr},
        {"temporary file", "X:\\Adr.dbf", 0x120, kRemote, kYes, false, Shown(IDS_BOOK_ATTRIBUTES),
         nullptr},
        {"hidden folder", "X:\\Daten", 0x12, kRemote, kYes, false, Shown(IDS_BOOK_ATTRIBUTES),
         nullptr},
        {"a book the share lets nobody write",
         "X:\\Adr.dbf",
         kFile,
         kRemote,
         kYes,
         false,
         Shown(IDS_BOOK_READ_ONLY),
         nullptr,
         {},
         {},
         {"X:\\Adr.dbf"}},
        {"the book found with .dbf, which nobody may write",
         "X:\\D\\Adressen",
         kMissing,
         kRemote,
         kYes,
         false,
         Shown(IDS_BOOK_READ_ONLY),
         nullptr,
         Also("X:\\D\\Adressen.dbf", kFile),
         {},
         {"X:\\D\\Adressen.dbf"}},
        {"read-only file", "X:\\Adr.dbf", 0x21, kRemote, kYes, false, Shown(IDS_BOOK_READ_ONLY),
         nullptr},
        {"read-only folder", "X:\\Daten", 0x11, kRemote, kYes, false, Shown(IDS_BOOK_READ_ONLY),
         nullptr},
        {"hidden and read-only", "X:\\Adr.dbf", 0x23, kRemote, kYes, false,
         Shown(IDS_BOOK_ATTRIBUTES), nullptr},
        {"found with .dbf, hidden", "X:\\Adr", kMissing, kRemote, kYes, false,
         Shown(IDS_BOOK_ATTRIBUTES), nullptr, Also("X:\\Adr.dbf", 0x22)},
        {"folder, Yes", "X:\\Daten", kDir, kRemote, kYes, true, question,
         "X:\\Daten\\KaploAdr.dbf"},
        {"folder, No", "X:\\Daten", kDir, kRemote, kNo, false, question, nullptr},
        {"folder with backslash", "X:\\Daten\\", kDir, kRemote, kYes, true, question,
         "X:\\Daten\\KaploAdr.dbf"},
        {"folder with archive bit", "X:\\Daten", 0x30, kRemote, kYes, true, question,
         "X:\\Daten\\KaploAdr.dbf"},
        {"root gets no second backslash", "X:\\", kDir, kRemote, kYes, true, question,
         "X:\\KaploAdr.dbf"},
        {"two backslashes at the end", "X:\\Daten\\\\", kDir, kRemote, kYes, true, question,
         "X:\\Daten\\KaploAdr.dbf"},
        {"bare lower-case drive", "x:", kDir, kRemote, kYes, true, question, "X:\\KaploAdr.dbf"},
        {"found with .dbf as a folder", "X:\\Daten", kMissing, kRemote, kYes, true, question,
         "X:\\Daten.dbf\\KaploAdr.dbf", Also("X:\\Daten.dbf", kDir)},
    };
    ExpectCases(paths::CheckAddressBook, cases);
}

TEST(AddressBookCheck, FileBuiltInAFolderMeetsTheFileRules) {
    // After Yes a file of the default name that is there already must pass as a typed one.
    const std::string built = "X:\\Daten\\KaploAdr.dbf";
    // Each row starts from a folder, so this question is the first message throughout.
    const Messages question = Shown(IDS_BOOK_IS_DIRECTORY);
    // The question, then the refusal of the file found in the folder.
    auto then = [](unsigned id) { return Shown(IDS_BOOK_IS_DIRECTORY, id); };
    // Puts a file or folder with these attributes at the place where the book would go. The lambda
    // refers to the string above, so it must not outlive the test.
    auto with = [&built](std::uint32_t attributes) { return Also(built, attributes); };
    const char* folder = "X:\\Daten";
    // The file in the folder is judged in a fixed order: attributes, then read-only, then whether
    // it is a folder. So a plain folder of that name is not found (0x10), a hidden one is refused
    // for its attributes (0x12). After any refusal the page still shows the folder that was typed.
    const std::vector<CheckCase> cases = {
        {"not there yet", folder, kDir, kRemote, kYes, true, question, built.c_str()},
        {"plain file", folder, kDir, kRemote, kYes, true, question, built.c_str(), with(kFile)},
        {"hidden file", folder, kDir, kRemote, kYes, false, then(IDS_BOOK_ATTRIBUTES), nullptr,
         with(0x22)},
        {"system file", folder, kDir, kRemote, kYes, false, then(IDS_BOOK_ATTRIBUTES), nullptr,
         with(0x24)},
        {"temporary file", folder, kDir, kRemote, kYes, false, then(IDS_BOOK_ATTRIBUTES), nullptr,
         with(0x120)},
        {"read-only file", folder, kDir, kRemote, kYes, false, then(IDS_BOOK_READ_ONLY), nullptr,
         with(0x21)},
        {"a file the share lets nobody write",
         folder,
         kDir,
         kRemote,
         kYes,
         false,
         then(IDS_BOOK_READ_ONLY),
         nullptr,
         with(kFile),
         {},
         {built}},
        {"hidden and read-only file", folder, kDir, kRemote, kYes, false, then(IDS_BOOK_ATTRIBUTES),
         nullptr, with(0x23)},
        {"a folder of that name", folder, kDir, kRemote, kYes, false, then(IDS_BOOK_NOT_FOUND),
         nullptr, with(kDir)},
        {"a folder of that name with archive bit", folder, kDir, kRemote, kYes, false,
         then(IDS_BOOK_NOT_FOUND), nullptr, with(0x30)},
        // The attributes of such a folder come first, as they do for a typed entry.
        {"a hidden folder of that name", folder, kDir, kRemote, kYes, false,
         then(IDS_BOOK_ATTRIBUTES), nullptr, with(0x12)},
        {"a read-only folder of that name", folder, kDir, kRemote, kYes, false,
         then(IDS_BOOK_READ_ONLY), nullptr, with(0x11)},
        {"No asks nothing more", folder, kDir, kRemote, kNo, false, question, nullptr, with(0x22)},
        {"in a root", "X:\\", kDir, kRemote, kYes, false, then(IDS_BOOK_ATTRIBUTES), nullptr,
         Also("X:\\KaploAdr.dbf", 0x22)},
    };
    ExpectCases(paths::CheckAddressBook, cases);
}

// Three steps look at the end of the name and must not split a character: adding a backslash,
// looking for an extension and adding ".dbf". A folder ending in 0x95 0x5C still needs a real
// backslash before the book's name.
TEST(AddressBookCheck, DoubleByteNames) {
    const std::vector<CheckCase> cases = {
        // The trail byte '\' of the last character is no trailing backslash to keep or drop.
        {"folder ending in a trail backslash", "X:\\Dat\x95\x5C", kDir, kRemote, kYes, true,
         Shown(IDS_BOOK_IS_DIRECTORY), "X:\\Dat\x95\x5C\\KaploAdr.dbf"},
        {"file of the default name in it", "X:\\Dat\x95\x5C", kDir, kRemote, kYes, false,
         Shown(IDS_BOOK_IS_DIRECTORY, IDS_BOOK_ATTRIBUTES), nullptr,
         Also("X:\\Dat\x95\x5C\\KaploAdr.dbf", 0x22)},
        {"file without extension", "X:\\\x95\x5C", kFile, kRemote, kYes, true, Shown(),
         "X:\\\x95\x5C.dbf"},
        {"lone lead byte at the end", "X:\\Adr\x95", kMissing, kRemote, kYes, true, Shown(),
         "X:\\Adr\x95.dbf", Also("X:\\Adr\x95.dbf", kFile)},
    };
    ExpectCases(paths::CheckAddressBook, cases, CodePage932());
}

TEST(PathChecks, TakeTheCharacterSetsFromTheTextService) {
    // Other sets than the string table's change the verdict both ways.
    struct Case {
        // Rows come in pairs that differ only in the sets, so a check with sets of its own would
        // fail one of the two.
        const char* what;
        Check check;
        // The sets replace both defaults of the text service for this row; the entry follows them.
        std::string pathSet, nameSet, entry;
        std::uint32_t attributes;
        bool accepted;
        Messages messages;
    };
    // Named as function pointers so that one table can hold rows for both checks.
    const Check journal = paths::CheckJournalDir;
    const Check book = paths::CheckAddressBook;
    // The path set without '*'. It has neither backslash nor colon, which every full path with a
    // drive letter contains.
    const std::string pathNoStar = "/?\"<>|";
    // The name set without '*'. It applies to a single name, so backslash and colon may be members
    // here.
    const std::string nameNoStar = "\\/:?\"<>|";
    // Letters as members tell the two sets apart. "q" in the path set refuses "X:\Aquarium", and
    // "J" added to the name set refuses the last name "Journal", although both entries pass with
    // the usual sets.
    const std::vector<Case> cases = {
        {"journal: '*' refused", journal, kPathSet, kNameSet, "X:\\Fax\\Jour*al", kDir, false,
         Shown(IDS_JOURNAL_BAD_CHARS)},
        {"journal: sets without '*'", journal, pathNoStar, nameNoStar, "X:\\Fax\\Jour*al", kDir,
         true, Shown()},
        {"journal: letters pass", journal, kPathSet, kNameSet, "X:\\Aquarium", kDir, true, Shown()},
        {"journal: path set refusing a letter", journal, "q", kNameSet, "X:\\Aquarium", kDir, false,
         Shown(IDS_JOURNAL_BAD_CHARS)},
        {"journal: name set refusing a letter", journal, kPathSet, kNameSet + "J",
         "X:\\Fax\\Journal", kDir, false, Shown(IDS_JOURNAL_BAD_CHARS)},
        {"book: '*' refused", book, kPathSet, kNameSet, "X:\\Da*ten\\Adr.dbf", kFile, false,
         Shown(IDS_BOOK_BAD_CHARS)},
        {"book: sets without '*'", book, pathNoStar, nameNoStar, "X:\\Da*ten\\Adr.dbf", kFile, true,
         Shown()},
        {"book: path set refusing a letter", book, "D", kNameSet, "X:\\Daten\\Adr.dbf", kFile,
         false, Shown(IDS_BOOK_BAD_CHARS)},
        {"book: name set refusing a letter", book, kPathSet, kNameSet + "A", "X:\\Daten\\Adr.dbf",
         kFile, false, Shown(IDS_BOOK_BAD_CHARS)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeTexts sets;
        // Replaced before the run, because the check is called as soon as the CheckRun is built.
        sets.pathSet = c.pathSet;
        sets.nameSet = c.nameSet;
        // A network drive and the answer Yes keep the other rules out of the way, so the verdict
        // depends on the characters alone. The values go by position and must follow the order of
        // CheckCase.
        const CheckCase run{c.what, c.entry,    c.attributes, kRemote,
                            kYes,   c.accepted, c.messages,   nullptr};
        CheckRun result(c.check, run, CodePage1252(), sets);
        EXPECT_EQ(result.accepted, c.accepted);
        EXPECT_EQ(result.messages.shown, WithCheckFlags(c.messages));
    }
}

// The lists are compared whole, so an extra question fails as much as a missing one or another
// order. The order matters on a slow or absent network drive, where each question can take long.
TEST(PathChecks, AskTheFileSystemSparingly) {
    // Each row: the paths whose attributes are asked and those whose drive type is, in order.
    struct Case {
        const char* what;
        Check check;
        std::string entry;
        std::uint32_t attributes;
        unsigned driveType;
        int answer;
        Paths others;
        bool accepted;
        // The entry as typed comes first, followed by any path derived from it: the completed
        // name, the folder of a file or the book in a folder.
        Asked attributeCalls;
        // Empty where the entry failed before the drive rule, and also for "N:j.db", which the
        // rule refuses from its text.
        Asked driveCalls;
    };
    const Check journal = paths::CheckJournalDir;
    const Check book = paths::CheckAddressBook;
    // The type is asked again for a folder only where path and folder have no drive letter in
    // common: the share's file asks twice, "X:\F\j.db" once. A device name needs no question at
    // all, and after No neither the folder nor the book is looked up.
    const std::vector<Case> cases = {
        {"journal: bad characters", journal, "X:\\F?x", kDir, kRemote, kYes, Paths(), false,
         Calls(), Calls()},
        {"journal: missing share", journal, "\\\\s\\h\\Fax", kMissing, kFixed, kYes, Paths(), false,
         Calls("\\\\s\\h\\Fax"), Calls()},
        // The folder lies on the drive of the file: its type is asked once.
        {"journal: file, Yes", journal, "X:\\j.db", kFile, kRemote, kYes, Also("X:\\", kDir), true,
         Calls("X:\\j.db", "X:\\"), Calls("X:\\j.db")},
        {"journal: file, No", journal, "X:\\j.db", kFile, kRemote, kNo, Also("X:\\", kDir), false,
         Calls("X:\\j.db"), Calls("X:\\j.db")},
        {"journal: file, Yes, folder gone", journal, "X:\\F\\j.db", kFile, kRemote, kYes, Paths(),
         false, Calls("X:\\F\\j.db", "X:\\F"), Calls("X:\\F\\j.db")},
        {"journal: relative to a drive", journal, "N:j.db", kFile, kRemote, kYes, Paths(), false,
         Calls("N:j.db"), Calls()},
        {"journal: file, Yes, a folder below", journal, "X:\\F\\j.db", kFile, kRemote, kYes,
         Also("X:\\F", kDir), true, Calls("X:\\F\\j.db", "X:\\F"), Calls("X:\\F\\j.db")},
        {"journal: a share's file, Yes", journal, "\\\\s\\h\\F\\j.db", kFile, kUnknown, kYes,
         Also("\\\\s\\h\\F", kDir), true, Calls("\\\\s\\h\\F\\j.db", "\\\\s\\h\\F"),
         Calls("\\\\s\\h\\F\\j.db", "\\\\s\\h\\F")},
        {"journal: a device", journal, "X:\\NUL", kFile, kRemote, kYes, Paths(), false, Calls(),
         Calls()},
        {"book: a device", book, "X:\\NUL", kMissing, kRemote, kYes, Paths(), false, Calls(),
         Calls()},
        {"book: missing share", book, "\\\\s\\h\\A.dbf", kMissing, kFixed, kYes, Paths(), false,
         Calls("\\\\s\\h\\A.dbf"), Calls()},
        {"book: no extension", book, "X:\\A", kMissing, kRemote, kYes, Also("X:\\A.dbf", kFile),
         true, Calls("X:\\A", "X:\\A.dbf"), Calls("X:\\A")},
        {"book: existing, no extension", book, "X:\\A", kFile, kRemote, kYes, Paths(), true,
         Calls("X:\\A"), Calls("X:\\A")},
        {"book: folder, Yes", book, "X:\\D", kDir, kRemote, kYes, Paths(), true,
         Calls("X:\\D", "X:\\D\\KaploAdr.dbf"), Calls("X:\\D")},
        {"book: folder, No", book, "X:\\D", kDir, kRemote, kNo, Paths(), false, Calls("X:\\D"),
         Calls("X:\\D")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the inputs of this row count. Verdict and messages in it are not compared, since
        // the run does not go through ExpectCases; the expectations below come from the table.
        const CheckCase setUp{c.what, c.entry, c.attributes, c.driveType, c.answer,
                              false,  Shown(), nullptr,      c.others};
        CheckRun run(c.check, setUp, CodePage1252());
        EXPECT_EQ(run.accepted, c.accepted);
        // The fake records in call order, so this fixes the sequence as well as the number of
        // questions.
        EXPECT_EQ(run.files.attributeCalls, c.attributeCalls);
        EXPECT_EQ(run.files.driveCalls, c.driveCalls);
    }
}

// Shortening comes before all other steps, so the short name is what is completed, compared with
// the default and looked up. "N:\KAPLO\Adressen." becomes "Adressen" and then "Adressen.dbf". If
// the entry is refused, the page keeps the text with its full stop.
TEST(AddressBookCheck, NameEndingInFullStopsIsTakenAsTheSystemFindsIt) {
    // The system finds "Adressen.dbf." as "Adressen.dbf"; the page then holds that name.
    const std::string book = "N:\\KAPLO\\Adressen.dbf";
    // Appears where the shortened name is a folder; the book's name is then added to the short
    // form.
    const Messages question = Shown(IDS_BOOK_IS_DIRECTORY);
    // The entries ending in a full stop are missing in the fake under their typed name, so a row
    // can pass only through the shortened path. The parent folder is the exception: "N:\KAPLO\.."
    // exists as typed and must be asked about in that form.
    const std::vector<CheckCase> cases = {
        {"existing book and a full stop", book + ".", kMissing, kRemote, kYes, true, Shown(),
         book.c_str(), Also(book, kFile)},
        {"several full stops and blanks", book + ". .", kMissing, kRemote, kYes, true, Shown(),
         book.c_str(), Also(book, kFile)},
        {"missing book and a full stop", "N:\\KAPLO\\Neu.dbf.", kMissing, kRemote, kYes, false,
         Shown(IDS_BOOK_NOT_FOUND), nullptr},
        {"name without extension completed", "N:\\KAPLO\\Adressen.", kMissing, kRemote, kYes, true,
         Shown(), book.c_str(), Also(book, kFile)},
        {"file without extension completed", "N:\\KAPLO\\Adressen.", kMissing, kRemote, kYes, true,
         Shown(), book.c_str(), Also("N:\\KAPLO\\Adressen", kFile)},
        {"the default with a full stop", kDefaultBook + ".", kMissing, kFixed, kYes, true, Shown(),
         kDefaultBook.c_str()},
        {"hidden book and a full stop", book + ".", kMissing, kRemote, kYes, false,
         Shown(IDS_BOOK_ATTRIBUTES), nullptr, Also(book, 0x22)},
        {"folder and a full stop", "N:\\KAPLO.", kMissing, kRemote, kYes, true, question,
         "N:\\KAPLO\\KaploAdr.dbf", Also("N:\\KAPLO", kDir)},
        {"folder and a full stop, No", "N:\\KAPLO.", kMissing, kRemote, kNo, false, question,
         nullptr, Also("N:\\KAPLO", kDir)},
        // A final "\\." is the folder before it, as is a name of full stops and blanks only;
        // ".." stays as it is.
        {"this folder", "N:\\KAPLO\\.", kMissing, kRemote, kYes, true, question,
         "N:\\KAPLO\\KaploAdr.dbf", Also("N:\\KAPLO", kDir)},
        {"the book and this folder", book + "\\.", kMissing, kRemote, kYes, true, Shown(),
         book.c_str(), Also(book, kFile)},
        {"three full stops", "N:\\KAPLO\\Buch\\...", kMissing, kRemote, kYes, true, question,
         "N:\\KAPLO\\Buch\\KaploAdr.dbf", Also("N:\\KAPLO\\Buch", kDir)},
        {"a full stop, a blank and one more", "N:\\KAPLO\\Buch\\. .", kMissing, kRemote, kYes, true,
         question, "N:\\KAPLO\\Buch\\KaploAdr.dbf", Also("N:\\KAPLO\\Buch", kDir)},
        {"the parent folder", "N:\\KAPLO\\..", kDir, kRemote, kNo, false, question, nullptr},
    };
    ExpectCases(paths::CheckAddressBook, cases);
}

// In "X:\A.b" followed by 0x95 0x2E nothing is dropped, and the earlier full stop counts as an
// extension, so the page keeps the entry. Going back byte by byte would drop the 0x2E and leave
// half a character.
TEST(AddressBookCheck, NameEndingInFullStopsStepsByCharacters) {
    // 0x95 0x2E is one character of the model: its second byte is no full stop to drop.
    const std::vector<CheckCase> cases = {
        {"a trail byte is no full stop", "X:\\A.b\x95.", kFile, kRemote, kYes, true, Shown(),
         nullptr},
        {"a full stop after a double-byte character", "X:\\Adr\x95\x5C.dbf.", kMissing, kRemote,
         kYes, true, Shown(), "X:\\Adr\x95\x5C.dbf", Also("X:\\Adr\x95\x5C.dbf", kFile)},
    };
    // Code page 932 is what makes the lead byte 0x95 take the next byte with it; the default model
    // would see a full stop there.
    ExpectCases(paths::CheckAddressBook, cases, CodePage932());
}

// Making the file is the last step: the question, the rules for a file already there and the
// length limit come before it. If it fails, the check refuses and the page keeps the folder.
TEST(AddressBookCheck, BookPlacedInAFolderIsMadeWhenMissing) {
    // After Yes the book of the default name is made at once, exactly where it is missing.
    struct Case {
        const char* what;
        std::string entry;
        Paths others;
        int answer;
        // Makes the fake refuse creation. The attempt still appears in the record, which sets this
        // case apart from those that must not try.
        bool creationFails;
        bool accepted;
        Messages messages;
        const char* pageAfter;
        // The paths that creation was called for. An empty list is the main point of several rows:
        // nothing may be left on the disk after No or a refusal.
        Asked created;
    };
    const std::string built = "X:\\Daten\\KaploAdr.dbf";
    // All rows begin with a folder, so the question comes first and a refusal adds one message to
    // it.
    const Messages question = Shown(IDS_BOOK_IS_DIRECTORY);
    // A folder whose book has the 255 bytes a setting holds.
    const std::string longest = "X:\\" + std::string(255 - 3 - 13, 'f');
    // The sum is 3 bytes for "X:\", 239 for the folder name and 13 for the backslash with
    // "KaploAdr.dbf", 255 in all. One more letter in the folder gives 256, which the table expects
    // to be refused before anything is made.
    const std::string longestBuilt = longest + "\\KaploAdr.dbf";
    const std::vector<Case> cases = {
        {"missing: made", "X:\\Daten", Paths(), kYes, false, true, question, built.c_str(),
         Calls(built)},
        {"in a root", "X:\\", Paths(), kYes, false, true, question, "X:\\KaploAdr.dbf",
         Calls("X:\\KaploAdr.dbf")},
        {"there already: used, not made", "X:\\Daten", Also(built, kFile), kYes, false, true,
         question, built.c_str(), Calls()},
        {"there already and hidden: refused, not made", "X:\\Daten", Also(built, 0x22), kYes, false,
         false, Shown(IDS_BOOK_IS_DIRECTORY, IDS_BOOK_ATTRIBUTES), nullptr, Calls()},
        {"No makes nothing", "X:\\Daten", Paths(), kNo, false, false, question, nullptr, Calls()},
        {"making it fails: refused, the entry stays", "X:\\Daten", Paths(), kYes, true, false,
         Shown(IDS_BOOK_IS_DIRECTORY, IDS_BOOK_NOT_CREATED), nullptr, Calls(built)},
        // A book saving would refuse is not made: told with the message saving gives.
        {"too long to save: not made", longest + "x", Paths(), kYes, false, false,
         Shown(IDS_BOOK_IS_DIRECTORY, IDS_NOT_SAVED), nullptr, Calls()},
        {"as long as saving takes: made", longest, Paths(), kYes, false, true, question,
         longestBuilt.c_str(), Calls(longestBuilt)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fakes are built here rather than by CheckRun, which calls the check in its
        // constructor and would leave no moment to set creationFails.
        FakeFileSystem files;
        files.attributes = c.others;
        // Set after the other paths, so the entry is a folder in every row.
        files.attributes[c.entry] = kDir;
        files.driveType = kRemote;
        files.creationFails = c.creationFails;
        RecordingMessages messages(c.answer);
        RecordingEntryPage page(c.entry);
        const FakeTexts texts;
        const bool accepted =
            paths::CheckAddressBook(c.entry, page, {files, messages, texts, CodePage1252()});
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(messages.shown, WithCheckFlags(c.messages));
        // A row without a page text expects the typed folder to stand, as after No, a failed
        // creation or a path that is too long.
        EXPECT_EQ(page.stored, c.pageAfter ? c.pageAfter : c.entry);
        // Compares path and number: the book is made once, under the same name the page then
        // holds.
        EXPECT_EQ(files.created, c.created);
    }
}
