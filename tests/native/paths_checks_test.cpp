#include <gtest/gtest.h>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "paths/PathChecks.h"
#include "paths/Trim.h"

namespace {

using paths::CodePage;
using paths::CodePage1252;
using paths::CodePage932;

const std::string kNameSet = "\\/:*?\"<>|";
const std::string kPathSet = "/*?\"<>|";
const std::string kDefaultBook = "C:\\Users\\Anna\\AppData\\Roaming\\KaploAdr.dbf";

constexpr std::uint32_t kDir = 0x10;
constexpr std::uint32_t kFile = 0x20;
constexpr unsigned kFixed = 3;
constexpr unsigned kRemote = 4;

// Attributes and drive types by exact path; counts every question it is asked.
class FakeFileSystem : public paths::FileSystem {
public:
    std::map<std::string, std::uint32_t> attributes;
    unsigned driveType = paths::kDriveNoRootDir;
    mutable std::vector<std::string> attributeCalls;
    mutable std::vector<std::string> driveCalls;

    std::uint32_t AttributesOf(const std::string& path) const override {
        attributeCalls.push_back(path);
        auto it = attributes.find(path);
        return it == attributes.end() ? paths::kInvalidAttributes : it->second;
    }
    unsigned DriveTypeOf(const std::string& path) const override {
        driveCalls.push_back(path);
        return driveType;
    }
};

// Records every message and answers questions with a set button.
class FakeMessages : public paths::Messages {
public:
    int answer = paths::kIdNo;
    std::vector<std::pair<unsigned, unsigned>> shown;

    int ShowMessage(unsigned id, unsigned flags) override {
        shown.emplace_back(id, flags);
        return flags == paths::kMbYesNoQuestion ? answer : paths::kIdOk;
    }
};

// A page with a stored text and the text its edit field shows.
class FakePage : public paths::EntryPage {
public:
    std::string stored, control;

    std::string Get() override { return stored = paths::Trim(stored); }
    void Set(const std::string& text) override { stored = paths::Trim(text); }
    void Show() override { control = stored; }
};

class FakeTexts : public paths::CheckTexts {
public:
    std::string PathSet() const override { return kPathSet; }
    std::string NameSet() const override { return kNameSet; }
    std::string DefaultAddressBook() const override { return kDefaultBook; }
};

using Check = bool (*)(const std::string&, paths::EntryPage&, const paths::CheckServices&);

// One run of a check: the entry, the file system it meets, the answer to a question, and
// what the user and the page see afterwards. pageAfter nullptr: the page keeps the entry.
struct CheckCase {
    const char* what;
    std::string entry;
    std::map<std::string, std::uint32_t> files;
    unsigned driveType;
    int answer;
    bool accepted;
    std::vector<unsigned> messages;
    const char* pageAfter;
};

struct CheckRun {
    FakeFileSystem files;
    FakeMessages messages;
    FakePage page;
    FakeTexts texts;
    bool accepted = false;
};

bool IsQuestion(unsigned id) {
    return id == paths::kMsgJournalIsFile || id == paths::kMsgBookIsDir;
}

void RunCase(Check check, const CheckCase& c, const CodePage& cp, CheckRun& run) {
    run.files.attributes = c.files;
    run.files.driveType = c.driveType;
    run.messages.answer = c.answer;
    run.page.stored = c.entry;
    run.page.control = "typed " + c.entry;
    run.accepted = check(c.entry, run.page, {run.files, run.messages, run.texts, cp});
}

void ExpectCases(Check check, const std::vector<CheckCase>& cases, std::size_t maxAttributeCalls,
                 const CodePage& cp = CodePage1252()) {
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        CheckRun run;
        RunCase(check, c, cp, run);
        EXPECT_EQ(run.accepted, c.accepted);
        std::vector<unsigned> ids;
        for (const auto& [id, flags] : run.messages.shown) {
            ids.push_back(id);
            EXPECT_EQ(flags, IsQuestion(id) ? paths::kMbYesNoQuestion : paths::kMbIconError) << id;
        }
        EXPECT_EQ(ids, c.messages);
        EXPECT_EQ(run.page.stored, c.pageAfter ? c.pageAfter : c.entry);
        EXPECT_EQ(run.page.control, run.page.stored) << "the page shows what it stores";
        EXPECT_LE(run.files.attributeCalls.size(), maxAttributeCalls);
        EXPECT_LE(run.files.driveCalls.size(), 1u);
    }
}

const int kYes = paths::kIdYes;
const int kNo = paths::kIdNo;

} // namespace

TEST(DriveRule, NeedsADriveLetterUnlessTheTypeIsUnknown) {
    struct Case {
        std::string entry;
        unsigned driveType;
        bool holds;
    } cases[] = {
        {"C:\\Fax", kFixed, true},
        {"X:\\Fax", kRemote, true},
        {"x:\\Fax", paths::kDriveNoRootDir, true},
        {"A:\\Fax", 2, true},
        {"\\\\srv\\share\\Fax", kFixed, false},
        {"\\\\srv\\share\\Fax", paths::kDriveNoRootDir, false},
        {"\\\\srv\\share\\Fax", paths::kDriveUnknown, true},
        {"Fax", kFixed, false},
        {"\\Fax", kFixed, false},
        {"1:\\Fax", kFixed, false},
        {"Fax", paths::kDriveUnknown, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + " type " + std::to_string(c.driveType));
        FakeFileSystem files;
        files.driveType = c.driveType;
        EXPECT_EQ(paths::DriveRuleHolds(c.entry, files, CodePage1252()), c.holds);
        // The type is asked for the whole entry, not its root.
        EXPECT_EQ(files.driveCalls, std::vector<std::string>{c.entry});
    }
}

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
        {"C:\\Fax\\Journal", true},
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
        {"X:\\Da*ten\\Fax\\", false}, // the one before it is
        {"X:\\D:\\Fax\\", true},      // unless it has two characters
        {"X:\\Dat:\\Fax\\", false},
        {"X:/Fax", false},
        {"X:\\Fax\\a\"b", false},
        {"X:\\Fax\\a<b", false},
        {"X:\\Fax\\a>b", false},
        {"X:\\Fax\\a:b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(paths::CheckJournalChars(c.entry, kPathSet, kNameSet, CodePage1252()), c.holds);
    }
}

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
    const std::string barTrail = "X:\\Dat\x95\x7C\\Adr.dbf";
    EXPECT_TRUE(paths::CheckAddressBookChars(backslashTrail, kPathSet, kNameSet, CodePage932()));
    EXPECT_TRUE(paths::CheckAddressBookChars(barTrail, kPathSet, kNameSet, CodePage932()));
    EXPECT_TRUE(paths::CheckJournalChars(barTrail, kPathSet, kNameSet, CodePage932()));
    EXPECT_FALSE(paths::CheckAddressBookChars(barTrail, kPathSet, kNameSet, CodePage1252()));
    // Without a backslash the whole last character, both bytes, is left out of the test.
    EXPECT_TRUE(paths::CheckJournalChars("ab\x95\x7C", kPathSet, kNameSet, CodePage932()));
    EXPECT_TRUE(paths::CheckJournalChars("a\x95", kPathSet, kNameSet, CodePage932()));
    EXPECT_FALSE(paths::CheckJournalChars("\x95\x7C", kPathSet, kNameSet, CodePage932()));
}

TEST(JournalCheck, RulesMessagesAndQuestion) {
    const std::vector<CheckCase> cases = {
        {"empty entry", "", {}, kRemote, kYes, false, {1106}, nullptr},
        {"one character", "X", {{"X", kDir}}, kRemote, kYes, false, {1100}, nullptr},
        {"path set member", "X:\\Fax\\Jour?al", {}, kRemote, kYes, false, {1100}, nullptr},
        {"name set member", "X:\\Fax\\ab:", {}, kRemote, kYes, false, {1100}, nullptr},
        {"missing", "X:\\Fax", {}, kRemote, kYes, false, {1101}, nullptr},
        {"last name not examined, then missing",
         "X:\\Daten\\Fa*x\\",
         {},
         kRemote,
         kYes,
         false,
         {1101},
         nullptr},
        {"share that exists",
         "\\\\srv\\share\\Fax",
         {{"\\\\srv\\share\\Fax", kDir}},
         kFixed,
         kYes,
         false,
         {1105},
         nullptr},
        {"share that does not exist",
         "\\\\srv\\share\\Fax",
         {},
         kFixed,
         kYes,
         false,
         {1101},
         nullptr},
        {"share on a drive of unknown type",
         "\\\\srv\\share\\Fax",
         {{"\\\\srv\\share\\Fax", kDir}},
         paths::kDriveUnknown,
         kYes,
         true,
         {},
         nullptr},
        {"relative folder",
         "Fax\\Journal",
         {{"Fax\\Journal", kDir}},
         kFixed,
         kYes,
         false,
         {1105},
         nullptr},
        {"local disk", "C:\\Fax", {{"C:\\Fax", kDir}}, kFixed, kYes, true, {}, nullptr},
        {"network drive", "X:\\Fax", {{"X:\\Fax", kDir}}, kRemote, kYes, true, {}, nullptr},
        {"folder with backslash",
         "X:\\Fax\\",
         {{"X:\\Fax\\", kDir}},
         kRemote,
         kYes,
         true,
         {},
         nullptr},
        {"root", "X:\\", {{"X:\\", kDir}}, kRemote, kYes, true, {}, nullptr},
        {"archive bit", "X:\\Fax", {{"X:\\Fax", 0x30}}, kRemote, kYes, true, {}, nullptr},
        {"hidden folder", "X:\\Fax", {{"X:\\Fax", 0x12}}, kRemote, kYes, false, {1104}, nullptr},
        {"system folder", "X:\\Fax", {{"X:\\Fax", 0x14}}, kRemote, kYes, false, {1104}, nullptr},
        {"temporary folder",
         "X:\\Fax",
         {{"X:\\Fax", 0x110}},
         kRemote,
         kYes,
         false,
         {1104},
         nullptr},
        {"read-only folder", "X:\\Fax", {{"X:\\Fax", 0x11}}, kRemote, kYes, false, {1103}, nullptr},
        {"hidden and read-only folder",
         "X:\\Fax",
         {{"X:\\Fax", 0x13}},
         kRemote,
         kYes,
         false,
         {1104},
         nullptr},
        {"file, Yes",
         "X:\\Fax\\journal.db",
         {{"X:\\Fax\\journal.db", kFile}},
         kRemote,
         kYes,
         true,
         {1102},
         "X:\\Fax"},
        {"file, No",
         "X:\\Fax\\journal.db",
         {{"X:\\Fax\\journal.db", kFile}},
         kRemote,
         kNo,
         false,
         {1102},
         nullptr},
        {"file, box closed",
         "X:\\Fax\\journal.db",
         {{"X:\\Fax\\journal.db", kFile}},
         kRemote,
         0,
         false,
         {1102},
         nullptr},
        {"file in a root, Yes",
         "X:\\journal.db",
         {{"X:\\journal.db", kFile}},
         kRemote,
         kYes,
         true,
         {1102},
         "X:\\"},
        {"file in a lower-case root, Yes",
         "x:\\journal.db",
         {{"x:\\journal.db", kFile}},
         kRemote,
         kYes,
         true,
         {1102},
         "x:\\"},
        {"read-only file is still a file",
         "X:\\Fax\\journal.db",
         {{"X:\\Fax\\journal.db", 0x21}},
         kRemote,
         kYes,
         true,
         {1102},
         "X:\\Fax"},
        {"hidden file",
         "X:\\Fax\\journal.db",
         {{"X:\\Fax\\journal.db", 0x22}},
         kRemote,
         kYes,
         false,
         {1104},
         nullptr},
        {"system file",
         "X:\\Fax\\journal.db",
         {{"X:\\Fax\\journal.db", 0x24}},
         kRemote,
         kYes,
         false,
         {1104},
         nullptr},
    };
    ExpectCases(paths::CheckJournalDir, cases, 1);
}

TEST(JournalCheck, DoubleByteFolderNames) {
    // "\x95\x5C" ends in a byte equal to '\': the folder below it is the real separator.
    const std::vector<CheckCase> cases = {
        {"file below a double-byte folder, Yes",
         "X:\\\x95\x5C\\journal.db",
         {{"X:\\\x95\x5C\\journal.db", kFile}},
         kRemote,
         kYes,
         true,
         {1102},
         "X:\\\x95\x5C"},
        {"double-byte file name in a root, Yes",
         "X:\\\x95\x5C",
         {{"X:\\\x95\x5C", kFile}},
         kRemote,
         kYes,
         true,
         {1102},
         "X:\\"},
        {"double-byte folder",
         "X:\\Fax\x95\x5C",
         {{"X:\\Fax\x95\x5C", kDir}},
         kRemote,
         kYes,
         true,
         {},
         nullptr},
        {"trail byte '|' is no path set member",
         "X:\\\x95\x7C",
         {{"X:\\\x95\x7C", kDir}},
         kRemote,
         kYes,
         true,
         {},
         nullptr},
    };
    ExpectCases(paths::CheckJournalDir, cases, 1, CodePage932());
}

TEST(AddressBookCheck, RulesMessagesAndCompletions) {
    const std::string kDefaultUpper = "C:\\Users\\Anna\\AppData\\Roaming\\KAPLOAdr.dbf";
    const std::vector<CheckCase> cases = {
        {"empty entry", "", {}, kRemote, kYes, false, {1127}, nullptr},
        {"prompt text",
         ">> KAPLO! Adressbuch ausw\xE4hlen <<",
         {},
         kRemote,
         kYes,
         false,
         {1120},
         nullptr},
        {"path set member", "X:\\Da*ten\\Adr.dbf", {}, kRemote, kYes, false, {1120}, nullptr},
        {"name set member", "X:\\Daten\\A:r.dbf", {}, kRemote, kYes, false, {1120}, nullptr},
        {"missing without extension, .dbf exists",
         "X:\\Daten\\Adressen",
         {{"X:\\Daten\\Adressen.dbf", kFile}},
         kRemote,
         kYes,
         true,
         {},
         "X:\\Daten\\Adressen.dbf"},
        {"missing without extension, no .dbf",
         "X:\\Daten\\Adressen",
         {},
         kRemote,
         kYes,
         false,
         {1121},
         nullptr},
        {"missing with extension",
         "X:\\Daten\\Neu.dbf",
         {{"X:\\Daten\\Neu.dbf.dbf", kFile}},
         kRemote,
         kYes,
         false,
         {1121},
         nullptr},
        {"default, missing", kDefaultBook, {}, kFixed, kYes, true, {}, nullptr},
        {"default in another case, missing",
         kDefaultUpper,
         {},
         kFixed,
         kYes,
         false,
         {1121},
         nullptr},
        {"existing file",
         "X:\\Daten\\Adr.dbf",
         {{"X:\\Daten\\Adr.dbf", kFile}},
         kRemote,
         kYes,
         true,
         {},
         nullptr},
        {"other extension",
         "X:\\Daten\\Adr.txt",
         {{"X:\\Daten\\Adr.txt", kFile}},
         kRemote,
         kYes,
         true,
         {},
         nullptr},
        {"existing file without extension",
         "X:\\Daten\\Adressen",
         {{"X:\\Daten\\Adressen", kFile}},
         kRemote,
         kYes,
         true,
         {},
         "X:\\Daten\\Adressen.dbf"},
        {"full stop in a folder counts as extension",
         "X:\\Daten.alt\\Adressen",
         {{"X:\\Daten.alt\\Adressen", kFile}},
         kRemote,
         kYes,
         true,
         {},
         nullptr},
        {"share that exists",
         "\\\\srv\\share\\Adr.dbf",
         {{"\\\\srv\\share\\Adr.dbf", kFile}},
         kFixed,
         kYes,
         false,
         {1126},
         nullptr},
        {"share that does not exist",
         "\\\\srv\\share\\Adr.dbf",
         {},
         kFixed,
         kYes,
         false,
         {1121},
         nullptr},
        {"share on a drive of unknown type",
         "\\\\srv\\share\\Adr.dbf",
         {{"\\\\srv\\share\\Adr.dbf", kFile}},
         paths::kDriveUnknown,
         kYes,
         true,
         {},
         nullptr},
        {"hidden file",
         "X:\\Adr.dbf",
         {{"X:\\Adr.dbf", 0x22}},
         kRemote,
         kYes,
         false,
         {1124},
         nullptr},
        {"system file",
         "X:\\Adr.dbf",
         {{"X:\\Adr.dbf", 0x24}},
         kRemote,
         kYes,
         false,
         {1124},
         nullptr},
        {"temporary file",
         "X:\\Adr.dbf",
         {{"X:\\Adr.dbf", 0x120}},
         kRemote,
         kYes,
         false,
         {1124},
         nullptr},
        {"hidden folder",
         "X:\\Daten",
         {{"X:\\Daten", 0x12}},
         kRemote,
         kYes,
         false,
         {1124},
         nullptr},
        {"read-only file",
         "X:\\Adr.dbf",
         {{"X:\\Adr.dbf", 0x21}},
         kRemote,
         kYes,
         false,
         {1125},
         nullptr},
        {"read-only folder",
         "X:\\Daten",
         {{"X:\\Daten", 0x11}},
         kRemote,
         kYes,
         false,
         {1125},
         nullptr},
        {"hidden and read-only",
         "X:\\Adr.dbf",
         {{"X:\\Adr.dbf", 0x23}},
         kRemote,
         kYes,
         false,
         {1124},
         nullptr},
        {"found with .dbf, hidden",
         "X:\\Adressen",
         {{"X:\\Adressen.dbf", 0x22}},
         kRemote,
         kYes,
         false,
         {1124},
         nullptr},
        {"folder, Yes",
         "X:\\Daten",
         {{"X:\\Daten", kDir}},
         kRemote,
         kYes,
         true,
         {1122},
         "X:\\Daten\\KaploAdr.dbf"},
        {"folder, No", "X:\\Daten", {{"X:\\Daten", kDir}}, kRemote, kNo, false, {1122}, nullptr},
        {"folder with backslash, Yes",
         "X:\\Daten\\",
         {{"X:\\Daten\\", kDir}},
         kRemote,
         kYes,
         true,
         {1122},
         "X:\\Daten\\KaploAdr.dbf"},
        {"folder with archive bit",
         "X:\\Daten",
         {{"X:\\Daten", 0x30}},
         kRemote,
         kYes,
         true,
         {1122},
         "X:\\Daten\\KaploAdr.dbf"},
        {"root with backslash gets no second one",
         "X:\\",
         {{"X:\\", kDir}},
         kRemote,
         kYes,
         true,
         {1122},
         "X:\\KaploAdr.dbf"},
        {"two backslashes at the end",
         "X:\\Daten\\\\",
         {{"X:\\Daten\\\\", kDir}},
         kRemote,
         kYes,
         true,
         {1122},
         "X:\\Daten\\KaploAdr.dbf"},
        {"bare lower-case drive",
         "x:",
         {{"x:", kDir}},
         kRemote,
         kYes,
         true,
         {1122},
         "X:\\KaploAdr.dbf"},
        {"found with .dbf as a folder",
         "X:\\Daten",
         {{"X:\\Daten.dbf", kDir}},
         kRemote,
         kYes,
         true,
         {1122},
         "X:\\Daten.dbf\\KaploAdr.dbf"},
    };
    ExpectCases(paths::CheckAddressBook, cases, 2);
}

TEST(AddressBookCheck, DoubleByteNames) {
    const std::vector<CheckCase> cases = {
        // The trail byte '\' of the last character is no trailing backslash to keep or drop.
        {"folder ending in a trail backslash",
         "X:\\Dat\x95\x5C",
         {{"X:\\Dat\x95\x5C", kDir}},
         kRemote,
         kYes,
         true,
         {1122},
         "X:\\Dat\x95\x5C\\KaploAdr.dbf"},
        {"file without extension",
         "X:\\\x95\x5C",
         {{"X:\\\x95\x5C", kFile}},
         kRemote,
         kYes,
         true,
         {},
         "X:\\\x95\x5C.dbf"},
        {"lone lead byte at the end",
         "X:\\Adr\x95",
         {{"X:\\Adr\x95.dbf", kFile}},
         kRemote,
         kYes,
         true,
         {},
         "X:\\Adr\x95.dbf"},
    };
    ExpectCases(paths::CheckAddressBook, cases, 2, CodePage932());
}

TEST(PathChecks, AskTheFileSystemSparingly) {
    // Each row: the paths whose attributes are asked for, in order, and whether the drive is.
    struct Case {
        Check check;
        CheckCase run;
        std::vector<std::string> attributeCalls;
        bool driveAsked;
    };
    const std::vector<Case> cases = {
        {paths::CheckJournalDir,
         {"bad characters ask nothing", "X:\\F?x", {}, kRemote, kYes, false, {1100}, nullptr},
         {},
         false},
        {paths::CheckJournalDir,
         {"missing share asks no drive",
          "\\\\srv\\share\\Fax",
          {},
          kFixed,
          kYes,
          false,
          {1101},
          nullptr},
         {"\\\\srv\\share\\Fax"},
         false},
        {paths::CheckJournalDir,
         {"file asks once each",
          "X:\\j.db",
          {{"X:\\j.db", kFile}},
          kRemote,
          kYes,
          true,
          {1102},
          "X:\\"},
         {"X:\\j.db"},
         true},
        {paths::CheckAddressBook,
         {"missing share asks no drive",
          "\\\\srv\\share\\Adr.dbf",
          {},
          kFixed,
          kYes,
          false,
          {1121},
          nullptr},
         {"\\\\srv\\share\\Adr.dbf"},
         false},
        {paths::CheckAddressBook,
         {"no extension looks up .dbf",
          "X:\\Adr",
          {{"X:\\Adr.dbf", kFile}},
          kRemote,
          kYes,
          true,
          {},
          "X:\\Adr.dbf"},
         {"X:\\Adr", "X:\\Adr.dbf"},
         true},
        {paths::CheckAddressBook,
         {"existing without extension asks once",
          "X:\\Adr",
          {{"X:\\Adr", kFile}},
          kRemote,
          kYes,
          true,
          {},
          "X:\\Adr.dbf"},
         {"X:\\Adr"},
         true},
        {paths::CheckAddressBook,
         {"completed folder is not examined",
          "X:\\Daten",
          {{"X:\\Daten", kDir}},
          kRemote,
          kYes,
          true,
          {1122},
          "X:\\Daten\\KaploAdr.dbf"},
         {"X:\\Daten"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.what);
        CheckRun run;
        RunCase(c.check, c.run, CodePage1252(), run);
        EXPECT_EQ(run.accepted, c.run.accepted);
        EXPECT_EQ(run.files.attributeCalls, c.attributeCalls);
        EXPECT_EQ(run.files.driveCalls, c.driveAsked ? std::vector<std::string>{c.run.entry}
                                                     : std::vector<std::string>{});
    }
}
