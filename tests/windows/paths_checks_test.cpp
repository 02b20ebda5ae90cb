// The journal and address book checks against real files: drive N: is a network drive and
// \\fileserver\fax a share on the same folder, C:\FaxLocal a directory on the local disk
// (tests/windows/fixtures.sh makes them before the run).
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <utility>
#include <vector>
#include "paths/PathChecks.h"
#include "paths/Trim.h"
#include "paths/win/WinCheckTexts.h"
#include "paths/win/WinCodePage.h"
#include "paths/win/WinFileSystem.h"

namespace {

using base::kIdNo;
using base::kIdYes;

constexpr DWORD kMissing = INVALID_FILE_ATTRIBUTES;
// Lies in an existing folder but is never made: accepted while it is missing.
const char kDefaultBook[] = "N:\\Adr\\KaploAdr.dbf";

// Attributes the unix side cannot give the fixtures.
const struct {
    const char* path;
    DWORD attribute;
} kConcealed[] = {
    {"N:\\Hidden", FILE_ATTRIBUTE_HIDDEN},
    {"N:\\SystemDir", FILE_ATTRIBUTE_SYSTEM},
    {"N:\\Fax\\Hidden.db", FILE_ATTRIBUTE_HIDDEN},
    {"N:\\Fax\\System.db", FILE_ATTRIBUTE_SYSTEM},
    {"N:\\Adr\\Versteckt.dbf", FILE_ATTRIBUTE_HIDDEN},
    {"N:\\Adr\\System.dbf", FILE_ATTRIBUTE_SYSTEM},
};

// Marks the hidden and system fixtures once, before any test looks at them.
class ConcealedFixtures : public ::testing::Environment {
public:
    void SetUp() override {
        for (const auto& f : kConcealed) {
            ASSERT_TRUE(SetFileAttributesA(f.path, f.attribute))
                << f.path << " (made by tests/windows/fixtures.sh), error " << GetLastError();
        }
    }
};
::testing::Environment* const kConcealedFixtures =
    ::testing::AddGlobalTestEnvironment(new ConcealedFixtures);

// Records every message and answers a question with the button the case gives.
class RecordingMessages : public base::Messages {
public:
    explicit RecordingMessages(int answer) : m_answer(answer) {}
    std::vector<std::pair<unsigned, unsigned>> shown;

    int ShowMessage(unsigned id, unsigned flags) override {
        shown.emplace_back(id, flags);
        return flags == base::kMbYesNoQuestion ? m_answer : base::kIdOk;
    }

private:
    int m_answer;
};

// A page whose stored text and field are apart, to see that the check shows what it stores.
class RecordingPage : public paths::EntryPage {
public:
    explicit RecordingPage(const std::string& entry) : stored(entry), field("typed " + entry) {}
    std::string stored, field;

    std::string Get() override { return stored; }
    void Set(const std::string& text) override { stored = paths::Trim(text); }
    void Show() override { field = stored; }
};

using Check = bool (*)(const std::string&, paths::EntryPage&, const paths::CheckServices&);

// One entry, the answer to a question if one comes, and what the user and the page see.
// message 0: none shown; pageAfter nullptr: the page keeps the entry.
struct CheckCase {
    const char* entry;
    bool accepted;
    unsigned message;
    const char* pageAfter = nullptr;
    int answer = kIdNo;
};

bool IsQuestion(unsigned id) {
    return id == paths::kMsgJournalIsFile || id == paths::kMsgBookIsDir;
}

void ExpectCases(Check check, const std::vector<CheckCase>& cases) {
    const paths::WinFileSystem files;
    const paths::WinCodePage codePage;
    const paths::WinCheckTexts texts([] { return std::string(kDefaultBook); });
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.entry);
        RecordingMessages messages(c.answer);
        RecordingPage page(c.entry);
        const bool accepted = check(c.entry, page, {files, messages, texts, codePage});
        EXPECT_EQ(accepted, c.accepted);
        std::vector<std::pair<unsigned, unsigned>> expected;
        if (c.message != 0) {
            expected.emplace_back(c.message, IsQuestion(c.message) ? base::kMbYesNoQuestion
                                                                   : base::kMbIconError);
        }
        EXPECT_EQ(messages.shown, expected);
        const std::string after = c.pageAfter ? c.pageAfter : c.entry;
        EXPECT_EQ(page.stored, after);
        EXPECT_EQ(page.field, after);
    }
}

// The fixtures as the checks see them; the check tests mean nothing when one of these is off.
TEST(PathFixtures, ReportTheirAttributesAndDriveTypes) {
    const paths::WinFileSystem files;
    const struct {
        const char* path;
        DWORD attributes;
    } cases[] = {
        {"N:\\Fax", FILE_ATTRIBUTE_DIRECTORY},
        {"N:\\Fax\\journal.db", FILE_ATTRIBUTE_ARCHIVE},
        {"N:\\Hidden", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN},
        {"N:\\SystemDir", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM},
        {"N:\\ReadOnlyDir", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY},
        {"N:\\.HiddenReadOnly",
         FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY},
        {"N:\\Fax\\Hidden.db", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN},
        {"N:\\Fax\\System.db", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_SYSTEM},
        {"N:\\Adr\\ReadOnly.dbf", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY},
        {"N:\\Adr\\Adressen2", FILE_ATTRIBUTE_ARCHIVE},
        {"\\\\fileserver\\fax\\Fax", FILE_ATTRIBUTE_DIRECTORY},
        {"C:\\FaxLocal", FILE_ATTRIBUTE_DIRECTORY},
        {"N:\\Adr\\Neu.dbf", kMissing},
        {kDefaultBook, kMissing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files.AttributesOf(c.path), c.attributes) << c.path;

    EXPECT_EQ(files.DriveTypeOf("N:\\Fax"), static_cast<unsigned>(DRIVE_REMOTE));
    EXPECT_EQ(files.DriveTypeOf("C:\\FaxLocal"), static_cast<unsigned>(DRIVE_FIXED));
    // The drive rule refuses a share only when the system can tell its type.
    EXPECT_NE(files.DriveTypeOf("\\\\fileserver\\fax\\Fax"), static_cast<unsigned>(DRIVE_UNKNOWN));
}

TEST(JournalDirOnWine, AcceptsDirectoriesOnDriveLetters) {
    ExpectCases(paths::CheckJournalDir, {
                                            {"N:\\Fax", true, 0},
                                            {"n:\\fax", true, 0},
                                            {"N:\\Fax\\", true, 0},
                                            {"N:\\", true, 0},
                                            {"C:\\FaxLocal", true, 0},
                                        });
}

TEST(JournalDirOnWine, RefusesWithTheReason) {
    using namespace paths;
    ExpectCases(CheckJournalDir,
                {
                    {"N:\\Fax\\Jour?al", false, kMsgJournalChars},
                    {"N:\\Fax\\ab:", false, kMsgJournalChars},
                    {"N:\\Nichts", false, kMsgJournalMissing},
                    {"\\\\fileserver\\fax\\Nichts", false, kMsgJournalMissing},
                    {"\\\\nosuchserver\\fax\\Fax", false, kMsgJournalMissing},
                    {"\\\\fileserver\\fax\\Fax", false, kMsgJournalDrive},
                    {"\\\\fileserver\\fax\\Fax\\journal.db", false, kMsgJournalDrive},
                    {"N:\\Hidden", false, kMsgJournalConcealed},
                    {"N:\\SystemDir", false, kMsgJournalConcealed},
                    {"N:\\.HiddenReadOnly", false, kMsgJournalConcealed},
                    {"N:\\Fax\\Hidden.db", false, kMsgJournalConcealed},
                    {"N:\\Fax\\System.db", false, kMsgJournalConcealed},
                    {"N:\\ReadOnlyDir", false, kMsgJournalReadOnly},
                });
}

TEST(JournalDirOnWine, OffersTheFolderOfAFile) {
    using namespace paths;
    ExpectCases(CheckJournalDir,
                {
                    {"N:\\Fax\\journal.db", true, kMsgJournalIsFile, "N:\\Fax", kIdYes},
                    {"N:\\Fax\\journal.db", false, kMsgJournalIsFile, nullptr, kIdNo},
                    {"N:\\journal.db", true, kMsgJournalIsFile, "N:\\", kIdYes},
                    // Write protection of a file says nothing about its folder.
                    {"N:\\Fax\\ReadOnly.db", true, kMsgJournalIsFile, "N:\\Fax", kIdYes},
                });
}

TEST(AddressBookOnWine, AcceptsAndCompletesFiles) {
    ExpectCases(paths::CheckAddressBook,
                {
                    {"N:\\Adr\\Adressen.dbf", true, 0},
                    {"N:\\Adr\\Adr.txt", true, 0},
                    {"N:\\Adr\\Adressen", true, 0, "N:\\Adr\\Adressen.dbf"},
                    {"N:\\Adr\\Adressen2", true, 0, "N:\\Adr\\Adressen2.dbf"},
                    {"N:\\Adr.alt\\Adressen", true, 0},
                    {kDefaultBook, true, 0},
                });
}

TEST(AddressBookOnWine, RefusesWithTheReason) {
    using namespace paths;
    ExpectCases(CheckAddressBook,
                {
                    {"N:\\Da*ten\\Adr.dbf", false, kMsgBookChars},
                    {"N:\\Adr\\A:r.dbf", false, kMsgBookChars},
                    {"N:\\Adr\\Neu", false, kMsgBookMissing},
                    {"N:\\Adr\\Neu.dbf", false, kMsgBookMissing},
                    // The default is taken as it is written, although the file system ignores case.
                    {"n:\\Adr\\KaploAdr.dbf", false, kMsgBookMissing},
                    {"\\\\fileserver\\fax\\Adr\\Neu.dbf", false, kMsgBookMissing},
                    {"\\\\fileserver\\fax\\Adr\\Adressen.dbf", false, kMsgBookDrive},
                    {"\\\\fileserver\\fax\\Adr\\Adressen", false, kMsgBookDrive},
                    {"N:\\Adr\\Versteckt.dbf", false, kMsgBookConcealed},
                    {"N:\\Adr\\Versteckt", false, kMsgBookConcealed},
                    {"N:\\Adr\\System.dbf", false, kMsgBookConcealed},
                    {"N:\\Hidden", false, kMsgBookConcealed},
                    {"N:\\Adr\\ReadOnly.dbf", false, kMsgBookReadOnly},
                    {"N:\\ReadOnlyDir", false, kMsgBookReadOnly},
                });
}

TEST(AddressBookOnWine, OffersAFileInADirectory) {
    using namespace paths;
    ExpectCases(CheckAddressBook,
                {
                    {"N:\\Adr", true, kMsgBookIsDir, "N:\\Adr\\KaploAdr.dbf", kIdYes},
                    {"N:\\Adr\\", true, kMsgBookIsDir, "N:\\Adr\\KaploAdr.dbf", kIdYes},
                    {"n:", true, kMsgBookIsDir, "N:\\KaploAdr.dbf", kIdYes},
                    {"C:\\FaxLocal", true, kMsgBookIsDir, "C:\\FaxLocal\\KaploAdr.dbf", kIdYes},
                    {"N:\\Adr", false, kMsgBookIsDir, nullptr, kIdNo},
                });
}

} // namespace
