#include <gtest/gtest.h>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "paths/PathChecks.h"
#include "paths/PathText.h"
#include "paths/Trim.h"

namespace {

using paths::CodePage;
using paths::CodePage1252;
using paths::CodePage932;

const std::string kNameSet = paths::kNameSetText;
const std::string kPathSet = paths::kPathSetText;
const std::string kDefaultBook = "C:\\Users\\Anna\\AppData\\Roaming\\KaploAdr.dbf";

constexpr std::uint32_t kMissing = paths::kInvalidAttributes;
constexpr std::uint32_t kDir = 0x10;
constexpr std::uint32_t kFile = 0x20;
constexpr unsigned kUnknown = paths::kDriveUnknown;
constexpr unsigned kNoRoot = paths::kDriveNoRootDir;
constexpr unsigned kFixed = 3;
constexpr unsigned kRemote = 4;
constexpr int kYes = base::kIdYes;
constexpr int kNo = base::kIdNo;

// Attributes and drive types by exact path; records every question it is asked.
class FakeFileSystem : public paths::FileSystem {
public:
    std::map<std::string, std::uint32_t> attributes;
    unsigned driveType = kNoRoot;
    mutable std::vector<std::string> attributeCalls;
    mutable std::vector<std::string> driveCalls;

    std::uint32_t AttributesOf(const std::string& path) const override {
        attributeCalls.push_back(path);
        auto it = attributes.find(path);
        return it == attributes.end() ? kMissing : it->second;
    }
    unsigned DriveTypeOf(const std::string& path) const override {
        driveCalls.push_back(path);
        return driveType;
    }
};

// Records every message and answers questions with a set button.
class FakeMessages : public base::Messages {
public:
    int answer = kNo;
    std::vector<std::pair<unsigned, unsigned>> shown;

    int ShowMessage(unsigned id, unsigned flags) override {
        shown.emplace_back(id, flags);
        return flags == base::kMbYesNoQuestion ? answer : base::kIdOk;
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

// One run of a check: the entry, what the file system says of it (and of the entry with
// ".dbf" appended), the answer to a question, and what the user and the page see afterwards.
// message 0: none shown; pageAfter nullptr: the page keeps the entry.
struct CheckCase {
    const char* what;
    std::string entry;
    std::uint32_t attributes;
    unsigned driveType;
    int answer;
    bool accepted;
    unsigned message;
    const char* pageAfter;
    std::uint32_t dbfAttributes = kMissing;
};

struct CheckRun {
    FakeFileSystem files;
    FakeMessages messages;
    FakePage page;
    FakeTexts texts;
    bool accepted = false;

    CheckRun(Check check, const CheckCase& c, const CodePage& cp) {
        if (c.attributes != kMissing)
            files.attributes[c.entry] = c.attributes;
        if (c.dbfAttributes != kMissing)
            files.attributes[c.entry + ".dbf"] = c.dbfAttributes;
        files.driveType = c.driveType;
        messages.answer = c.answer;
        page.stored = c.entry;
        page.control = "typed " + c.entry;
        accepted = check(c.entry, page, {files, messages, texts, cp});
    }
};

bool IsQuestion(unsigned id) {
    return id == paths::kMsgJournalIsFile || id == paths::kMsgBookIsDir;
}

void ExpectCases(Check check, const std::vector<CheckCase>& cases, std::size_t maxAttributeCalls,
                 const CodePage& cp = CodePage1252()) {
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        CheckRun run(check, c, cp);
        EXPECT_EQ(run.accepted, c.accepted);
        std::vector<std::pair<unsigned, unsigned>> expected;
        if (c.message != 0)
            expected.emplace_back(c.message, IsQuestion(c.message) ? base::kMbYesNoQuestion
                                                                   : base::kMbIconError);
        EXPECT_EQ(run.messages.shown, expected);
        EXPECT_EQ(run.page.stored, c.pageAfter ? c.pageAfter : c.entry);
        EXPECT_EQ(run.page.control, run.page.stored) << "the page shows what it stores";
        EXPECT_LE(run.files.attributeCalls.size(), maxAttributeCalls);
        EXPECT_LE(run.files.driveCalls.size(), 1u);
    }
}

} // namespace

TEST(DriveRule, NeedsADriveLetterUnlessTheTypeIsUnknown) {
    struct Case {
        std::string entry;
        unsigned driveType;
        bool holds;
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
    const std::string share = "\\\\srv\\share\\Fax";
    const std::vector<CheckCase> cases = {
        {"empty entry", "", kDir, kRemote, kYes, false, 1106, nullptr},
        {"one character", "X", kDir, kRemote, kYes, false, 1100, nullptr},
        {"path set member", "X:\\Fax\\Jour?al", kDir, kRemote, kYes, false, 1100, nullptr},
        {"name set member", "X:\\Fax\\ab:", kDir, kRemote, kYes, false, 1100, nullptr},
        {"missing", "X:\\Fax", kMissing, kRemote, kYes, false, 1101, nullptr},
        {"last name unexamined, missing", "X:\\D\\Fa*x\\", kMissing, kRemote, kYes, false, 1101,
         nullptr},
        {"share that exists", share, kDir, kFixed, kYes, false, 1105, nullptr},
        {"share that does not exist", share, kMissing, kFixed, kYes, false, 1101, nullptr},
        {"share on a drive of unknown type", share, kDir, kUnknown, kYes, true, 0, nullptr},
        {"relative folder", "Fax\\Journal", kDir, kFixed, kYes, false, 1105, nullptr},
        {"local disk", "C:\\Fax", kDir, kFixed, kYes, true, 0, nullptr},
        {"network drive", "X:\\Fax", kDir, kRemote, kYes, true, 0, nullptr},
        {"not a root, so no root dir", "X:\\Fax", kDir, kNoRoot, kYes, true, 0, nullptr},
        {"folder with backslash", "X:\\Fax\\", kDir, kRemote, kYes, true, 0, nullptr},
        {"root", "X:\\", kDir, kRemote, kYes, true, 0, nullptr},
        {"archive bit", "X:\\Fax", 0x30, kRemote, kYes, true, 0, nullptr},
        {"hidden folder", "X:\\Fax", 0x12, kRemote, kYes, false, 1104, nullptr},
        {"system folder", "X:\\Fax", 0x14, kRemote, kYes, false, 1104, nullptr},
        {"temporary folder", "X:\\Fax", 0x110, kRemote, kYes, false, 1104, nullptr},
        {"read-only folder", "X:\\Fax", 0x11, kRemote, kYes, false, 1103, nullptr},
        {"hidden and read-only folder", "X:\\Fax", 0x13, kRemote, kYes, false, 1104, nullptr},
        {"file, Yes", "X:\\Fax\\journal.db", kFile, kRemote, kYes, true, 1102, "X:\\Fax"},
        {"file, No", "X:\\Fax\\journal.db", kFile, kRemote, kNo, false, 1102, nullptr},
        {"file, box closed", "X:\\Fax\\journal.db", kFile, kRemote, 0, false, 1102, nullptr},
        {"file in a root, Yes", "X:\\journal.db", kFile, kRemote, kYes, true, 1102, "X:\\"},
        {"file in a lower-case root", "x:\\journal.db", kFile, kRemote, kYes, true, 1102, "x:\\"},
        {"read-only file is a file", "X:\\F\\j.db", 0x21, kRemote, kYes, true, 1102, "X:\\F"},
        {"hidden file", "X:\\Fax\\journal.db", 0x22, kRemote, kYes, false, 1104, nullptr},
        {"system file", "X:\\Fax\\journal.db", 0x24, kRemote, kYes, false, 1104, nullptr},
    };
    ExpectCases(paths::CheckJournalDir, cases, 1);
}

TEST(JournalCheck, DoubleByteFolderNames) {
    // "\x95\x5C" ends in a byte equal to '\': only the backslash before it separates.
    const std::vector<CheckCase> cases = {
        {"file below a double-byte folder", "X:\\\x95\x5C\\j.db", kFile, kRemote, kYes, true, 1102,
         "X:\\\x95\x5C"},
        {"double-byte file in a root", "X:\\\x95\x5C", kFile, kRemote, kYes, true, 1102, "X:\\"},
        {"double-byte folder", "X:\\Fax\x95\x5C", kDir, kRemote, kYes, true, 0, nullptr},
        {"trail byte '|' is no set member", "X:\\\x95\x7C", kDir, kRemote, kYes, true, 0, nullptr},
    };
    ExpectCases(paths::CheckJournalDir, cases, 1, CodePage932());
}

TEST(AddressBookCheck, RulesMessagesAndCompletions) {
    const std::string defaultUpper = "C:\\Users\\Anna\\AppData\\Roaming\\KAPLOAdr.dbf";
    const std::string share = "\\\\srv\\share\\Adr.dbf";
    const std::string prompt = ">> KAPLO! Adressbuch ausw\xE4hlen <<";
    const std::vector<CheckCase> cases = {
        {"empty entry", "", kFile, kRemote, kYes, false, 1127, nullptr},
        {"prompt text", prompt, kFile, kRemote, kYes, false, 1120, nullptr},
        {"path set member", "X:\\Da*ten\\Adr.dbf", kFile, kRemote, kYes, false, 1120, nullptr},
        {"name set member", "X:\\Daten\\A:r.dbf", kFile, kRemote, kYes, false, 1120, nullptr},
        {"missing, .dbf exists", "X:\\D\\Adressen", kMissing, kRemote, kYes, true, 0,
         "X:\\D\\Adressen.dbf", kFile},
        {"missing, no .dbf", "X:\\D\\Adressen", kMissing, kRemote, kYes, false, 1121, nullptr},
        {"missing with extension", "X:\\D\\Neu.dbf", kMissing, kRemote, kYes, false, 1121, nullptr,
         kFile},
        {"default, missing", kDefaultBook, kMissing, kFixed, kYes, true, 0, nullptr},
        {"default in another case", defaultUpper, kMissing, kFixed, kYes, false, 1121, nullptr},
        {"existing file", "X:\\Daten\\Adr.dbf", kFile, kRemote, kYes, true, 0, nullptr},
        {"other extension", "X:\\Daten\\Adr.txt", kFile, kRemote, kYes, true, 0, nullptr},
        {"existing file without extension", "X:\\D\\Adressen", kFile, kRemote, kYes, true, 0,
         "X:\\D\\Adressen.dbf"},
        {"full stop in a folder is an extension", "X:\\D.alt\\Adr", kFile, kRemote, kYes, true, 0,
         nullptr},
        {"share that exists", share, kFile, kFixed, kYes, false, 1126, nullptr},
        {"share that does not exist", share, kMissing, kFixed, kYes, false, 1121, nullptr},
        {"share on a drive of unknown type", share, kFile, kUnknown, kYes, true, 0, nullptr},
        {"relative file", "Adr.dbf", kFile, kFixed, kYes, false, 1126, nullptr},
        {"hidden file", "X:\\Adr.dbf", 0x22, kRemote, kYes, false, 1124, nullptr},
        {"system file", "X:\\Adr.dbf", 0x24, kRemote, kYes, false, 1124, nullptr},
        {"temporary file", "X:\\Adr.dbf", 0x120, kRemote, kYes, false, 1124, nullptr},
        {"hidden folder", "X:\\Daten", 0x12, kRemote, kYes, false, 1124, nullptr},
        {"read-only file", "X:\\Adr.dbf", 0x21, kRemote, kYes, false, 1125, nullptr},
        {"read-only folder", "X:\\Daten", 0x11, kRemote, kYes, false, 1125, nullptr},
        {"hidden and read-only", "X:\\Adr.dbf", 0x23, kRemote, kYes, false, 1124, nullptr},
        {"found with .dbf, hidden", "X:\\Adr", kMissing, kRemote, kYes, false, 1124, nullptr, 0x22},
        {"folder, Yes", "X:\\Daten", kDir, kRemote, kYes, true, 1122, "X:\\Daten\\KaploAdr.dbf"},
        {"folder, No", "X:\\Daten", kDir, kRemote, kNo, false, 1122, nullptr},
        {"folder with backslash", "X:\\Daten\\", kDir, kRemote, kYes, true, 1122,
         "X:\\Daten\\KaploAdr.dbf"},
        {"folder with archive bit", "X:\\Daten", 0x30, kRemote, kYes, true, 1122,
         "X:\\Daten\\KaploAdr.dbf"},
        {"root gets no second backslash", "X:\\", kDir, kRemote, kYes, true, 1122,
         "X:\\KaploAdr.dbf"},
        {"two backslashes at the end", "X:\\Daten\\\\", kDir, kRemote, kYes, true, 1122,
         "X:\\Daten\\KaploAdr.dbf"},
        {"bare lower-case drive", "x:", kDir, kRemote, kYes, true, 1122, "X:\\KaploAdr.dbf"},
        {"found with .dbf as a folder", "X:\\Daten", kMissing, kRemote, kYes, true, 1122,
         "X:\\Daten.dbf\\KaploAdr.dbf", kDir},
    };
    ExpectCases(paths::CheckAddressBook, cases, 2);
}

TEST(AddressBookCheck, DoubleByteNames) {
    const std::vector<CheckCase> cases = {
        // The trail byte '\' of the last character is no trailing backslash to keep or drop.
        {"folder ending in a trail backslash", "X:\\Dat\x95\x5C", kDir, kRemote, kYes, true, 1122,
         "X:\\Dat\x95\x5C\\KaploAdr.dbf"},
        {"file without extension", "X:\\\x95\x5C", kFile, kRemote, kYes, true, 0,
         "X:\\\x95\x5C.dbf"},
        {"lone lead byte at the end", "X:\\Adr\x95", kMissing, kRemote, kYes, true, 0,
         "X:\\Adr\x95.dbf", kFile},
    };
    ExpectCases(paths::CheckAddressBook, cases, 2, CodePage932());
}

TEST(PathChecks, AskTheFileSystemSparingly) {
    // Each row: how often attributes are asked (the entry first, then the entry with ".dbf")
    // and whether the drive type is asked (for the whole entry).
    struct Case {
        Check check;
        CheckCase run;
        std::size_t attributeCalls;
        bool driveAsked;
    };
    const Check journal = paths::CheckJournalDir;
    const Check book = paths::CheckAddressBook;
    const std::vector<Case> cases = {
        {journal,
         {"bad characters", "X:\\F?x", kDir, kRemote, kYes, false, 1100, nullptr},
         0,
         false},
        {journal,
         {"missing share", "\\\\s\\h\\Fax", kMissing, kFixed, kYes, false, 1101, nullptr},
         1,
         false},
        {journal, {"file", "X:\\j.db", kFile, kRemote, kYes, true, 1102, "X:\\"}, 1, true},
        {book,
         {"missing share", "\\\\s\\h\\A.dbf", kMissing, kFixed, kYes, false, 1121, nullptr},
         1,
         false},
        {book,
         {"no extension", "X:\\A", kMissing, kRemote, kYes, true, 0, "X:\\A.dbf", kFile},
         2,
         true},
        {book,
         {"existing, no extension", "X:\\A", kFile, kRemote, kYes, true, 0, "X:\\A.dbf"},
         1,
         true},
        {book,
         {"folder", "X:\\D", kDir, kRemote, kYes, true, 1122, "X:\\D\\KaploAdr.dbf"},
         1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run.what);
        CheckRun run(c.check, c.run, CodePage1252());
        EXPECT_EQ(run.accepted, c.run.accepted);
        const std::vector<std::string> asked = {c.run.entry, c.run.entry + ".dbf"};
        EXPECT_EQ(run.files.attributeCalls,
                  std::vector<std::string>(asked.begin(), asked.begin() + c.attributeCalls));
        EXPECT_EQ(run.files.driveCalls, std::vector<std::string>(c.driveAsked, c.run.entry));
    }
}
