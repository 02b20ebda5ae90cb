// The journal and address book checks against real files: drive N: is a network drive and
// \\fileserver\fax a share on the same folder, C:\FaxLocal a directory on the local disk
// (tests/windows/fixtures.sh makes them before the run).
#include "framework/Handle.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <utility>
#include <vector>
#include "paths/PathChecks.h"
#include "paths/win/WinCheckTexts.h"
#include "paths/win/WinCodePage.h"
#include "paths/win/WinFileSystem.h"
#include "res/resource.h"
#include "support/CheckMessages.h"
#include "support/Platform.h"
#include "support/RecordingEntryPage.h"
#include "support/RecordingMessages.h"

namespace {

using base::kIdNo;
using base::kIdYes;
using Messages = std::vector<unsigned>;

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
    {"N:\\Books\\Hidden\\KaploAdr.dbf", FILE_ATTRIBUTE_HIDDEN},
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

using Check = bool (*)(const std::string&, paths::EntryPage&, const paths::CheckServices&);

template <typename... Ids> Messages Shown(Ids... ids) {
    return {static_cast<unsigned>(ids)...};
}

// One entry, the answer to a question if one comes, and what the user and the page see.
// pageAfter empty: the page keeps the entry.
struct CheckCase {
    std::string entry;
    bool accepted;
    Messages messages;
    std::string pageAfter = std::string();
    int answer = kIdNo;
};

void ExpectCases(Check check, const std::vector<CheckCase>& cases) {
    const paths::WinFileSystem files;
    const paths::WinCodePage codePage;
    const paths::WinCheckTexts texts([] { return std::string(kDefaultBook); });
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.entry);
        testing_support::RecordingMessages messages(c.answer);
        testing_support::RecordingEntryPage page(c.entry);
        const bool placedInDirectory = c.answer == kIdYes && !c.messages.empty() &&
                                       c.messages.front() == IDS_BOOK_IS_DIRECTORY;
        const bool madeHere =
            placedInDirectory && c.accepted && GetFileAttributesA(c.pageAfter.c_str()) == kMissing;
        const bool accepted = check(c.entry, page, {files, messages, texts, codePage});
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(messages.shown, testing_support::WithCheckFlags(c.messages));
        const std::string after = c.pageAfter.empty() ? c.entry : c.pageAfter;
        EXPECT_EQ(page.stored, after);
        EXPECT_EQ(page.field, after);
        if (madeHere) {
            // The book placed in the directory is made there, empty, and goes again so that the
            // fixtures stay as they were.
            WIN32_FILE_ATTRIBUTE_DATA data = {};
            EXPECT_TRUE(GetFileAttributesExA(after.c_str(), GetFileExInfoStandard, &data))
                << after << " was not made";
            EXPECT_EQ(data.nFileSizeLow, 0u) << after;
            DeleteFileA(after.c_str());
        }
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
        {"N:\\Hidden\\journal.db", FILE_ATTRIBUTE_ARCHIVE},
        {"N:\\SystemDir", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM},
        {"N:\\ReadOnlyDir", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY},
        {"N:\\ReadOnlyDir\\journal.db", FILE_ATTRIBUTE_ARCHIVE},
        {"N:\\.HiddenReadOnly",
         FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY},
        {"N:\\Fax\\Hidden.db", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN},
        {"N:\\Fax\\System.db", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_SYSTEM},
        {"N:\\Adr\\ReadOnly.dbf", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY},
        {"N:\\Adr\\Adressen2", FILE_ATTRIBUTE_ARCHIVE},
        {"N:\\Books\\Plain\\KaploAdr.dbf", FILE_ATTRIBUTE_ARCHIVE},
        {"N:\\Books\\Hidden\\KaploAdr.dbf", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN},
        {"N:\\Books\\ReadOnly\\KaploAdr.dbf", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY},
        {"N:\\Books\\Folder\\KaploAdr.dbf", FILE_ATTRIBUTE_DIRECTORY},
        {"\\\\fileserver\\fax\\Fax", FILE_ATTRIBUTE_DIRECTORY},
        // The share shows what was marked through drive N:.
        {"\\\\fileserver\\fax\\Hidden", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN},
        {"\\\\fileserver\\fax\\Adr\\Versteckt.dbf", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN},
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
                                            {"N:\\Fax", true, Shown()},
                                            {"n:\\fax", true, Shown()},
                                            {"N:\\Fax\\", true, Shown()},
                                            {"N:\\", true, Shown()},
                                            {"C:\\FaxLocal", true, Shown()},
                                        });
}

TEST(JournalDirOnWine, RefusesWithTheReason) {
    ExpectCases(paths::CheckJournalDir,
                {
                    {"N:\\Fax\\Jour?al", false, Shown(IDS_JOURNAL_BAD_CHARS)},
                    {"N:\\Fax\\ab:", false, Shown(IDS_JOURNAL_BAD_CHARS)},
                    {"N:\\Nichts", false, Shown(IDS_JOURNAL_NOT_FOUND)},
                    {"\\\\fileserver\\fax\\Nichts", false, Shown(IDS_JOURNAL_NOT_FOUND)},
                    {"\\\\nosuchserver\\fax\\Fax", false, Shown(IDS_JOURNAL_NOT_FOUND)},
                    {"\\\\fileserver\\fax\\Fax", false, Shown(IDS_JOURNAL_NO_DRIVE)},
                    {"\\\\fileserver\\fax\\Fax\\journal.db", false, Shown(IDS_JOURNAL_NO_DRIVE)},
                    // The drive rule comes before the attributes.
                    {"\\\\fileserver\\fax\\Hidden", false, Shown(IDS_JOURNAL_NO_DRIVE)},
                    {"N:\\Hidden", false, Shown(IDS_JOURNAL_ATTRIBUTES)},
                    {"N:\\SystemDir", false, Shown(IDS_JOURNAL_ATTRIBUTES)},
                    {"N:\\.HiddenReadOnly", false, Shown(IDS_JOURNAL_ATTRIBUTES)},
                    {"N:\\Fax\\Hidden.db", false, Shown(IDS_JOURNAL_ATTRIBUTES)},
                    {"N:\\Fax\\System.db", false, Shown(IDS_JOURNAL_ATTRIBUTES)},
                    {"N:\\ReadOnlyDir", false, Shown(IDS_JOURNAL_READ_ONLY)},
                });
}

TEST(JournalDirOnWine, OffersTheFolderOfAFile) {
    const Messages question = Shown(IDS_JOURNAL_IS_FILE);
    ExpectCases(paths::CheckJournalDir,
                {
                    {"N:\\Fax\\journal.db", true, question, "N:\\Fax", kIdYes},
                    {"N:\\Fax\\journal.db", false, question, "", kIdNo},
                    {"N:\\journal.db", true, question, "N:\\", kIdYes},
                    // Write protection of a file says nothing about its folder.
                    {"N:\\Fax\\ReadOnly.db", true, question, "N:\\Fax", kIdYes},
                });
}

TEST(JournalDirOnWine, TakesTheFolderOfAFileOnlyIfItPassesAsTyped) {
    ExpectCases(paths::CheckJournalDir,
                {
                    {"N:\\Hidden\\journal.db", false,
                     Shown(IDS_JOURNAL_IS_FILE, IDS_JOURNAL_ATTRIBUTES), "", kIdYes},
                    {"N:\\ReadOnlyDir\\journal.db", false,
                     Shown(IDS_JOURNAL_IS_FILE, IDS_JOURNAL_READ_ONLY), "", kIdYes},
                    // The file N:\journal.db, named relative to the drive: no folder to take.
                    {"N:journal.db", false, Shown(IDS_JOURNAL_NO_DRIVE), "", kIdYes},
                });
}

TEST(AddressBookOnWine, AcceptsAndCompletesFiles) {
    ExpectCases(paths::CheckAddressBook,
                {
                    {"N:\\Adr\\Adressen.dbf", true, Shown()},
                    {"N:\\Adr\\Adr.txt", true, Shown()},
                    {"N:\\Adr\\Adressen", true, Shown(), "N:\\Adr\\Adressen.dbf"},
                    {"N:\\Adr\\Adressen2", true, Shown(), "N:\\Adr\\Adressen2.dbf"},
                    {"N:\\Adr.alt\\Adressen", true, Shown()},
                    {kDefaultBook, true, Shown()},
                    // The system finds them without their final full stops, and so are they kept.
                    {"N:\\Adr\\Adressen.dbf.", true, Shown(), "N:\\Adr\\Adressen.dbf"},
                    {"N:\\Adr\\Adressen2. .", true, Shown(), "N:\\Adr\\Adressen2.dbf"},
                });
}

TEST(AddressBookOnWine, RefusesWithTheReason) {
    ExpectCases(paths::CheckAddressBook,
                {
                    {"N:\\Da*ten\\Adr.dbf", false, Shown(IDS_BOOK_BAD_CHARS)},
                    {"N:\\Adr\\A:r.dbf", false, Shown(IDS_BOOK_BAD_CHARS)},
                    {"N:\\Adr\\Neu", false, Shown(IDS_BOOK_NOT_FOUND)},
                    {"N:\\Adr\\Neu.dbf", false, Shown(IDS_BOOK_NOT_FOUND)},
                    // The default is taken as it is written, although the file system ignores case.
                    {"n:\\Adr\\KaploAdr.dbf", false, Shown(IDS_BOOK_NOT_FOUND)},
                    {"\\\\fileserver\\fax\\Adr\\Neu.dbf", false, Shown(IDS_BOOK_NOT_FOUND)},
                    {"\\\\fileserver\\fax\\Adr\\Adressen.dbf", false, Shown(IDS_BOOK_NO_DRIVE)},
                    {"\\\\fileserver\\fax\\Adr\\Adressen", false, Shown(IDS_BOOK_NO_DRIVE)},
                    // The drive rule comes before the attributes.
                    {"\\\\fileserver\\fax\\Adr\\Versteckt.dbf", false, Shown(IDS_BOOK_NO_DRIVE)},
                    {"N:\\Adr\\Versteckt.dbf", false, Shown(IDS_BOOK_ATTRIBUTES)},
                    {"N:\\Adr\\Versteckt", false, Shown(IDS_BOOK_ATTRIBUTES)},
                    {"N:\\Adr\\System.dbf", false, Shown(IDS_BOOK_ATTRIBUTES)},
                    {"N:\\Hidden", false, Shown(IDS_BOOK_ATTRIBUTES)},
                    {"N:\\Adr\\ReadOnly.dbf", false, Shown(IDS_BOOK_READ_ONLY)},
                    {"N:\\ReadOnlyDir", false, Shown(IDS_BOOK_READ_ONLY)},
                });
}

TEST(AddressBookOnWine, OffersAFileInADirectory) {
    const Messages question = Shown(IDS_BOOK_IS_DIRECTORY);
    ExpectCases(paths::CheckAddressBook,
                {
                    {"N:\\Adr", true, question, "N:\\Adr\\KaploAdr.dbf", kIdYes},
                    {"N:\\Adr\\", true, question, "N:\\Adr\\KaploAdr.dbf", kIdYes},
                    {"n:", true, question, "N:\\KaploAdr.dbf", kIdYes},
                    {"C:\\FaxLocal", true, question, "C:\\FaxLocal\\KaploAdr.dbf", kIdYes},
                    {"N:\\Adr", false, question, "", kIdNo},
                    {"N:\\Adr.", true, question, "N:\\Adr\\KaploAdr.dbf", kIdYes},
                });
}

TEST(AddressBookOnWine, UsesAFileOfTheDefaultNameOnlyIfItPassesAsTyped) {
    ExpectCases(paths::CheckAddressBook,
                {
                    {"N:\\Books\\Plain", true, Shown(IDS_BOOK_IS_DIRECTORY),
                     "N:\\Books\\Plain\\KaploAdr.dbf", kIdYes},
                    {"N:\\Books\\Hidden", false, Shown(IDS_BOOK_IS_DIRECTORY, IDS_BOOK_ATTRIBUTES),
                     "", kIdYes},
                    {"N:\\Books\\ReadOnly", false, Shown(IDS_BOOK_IS_DIRECTORY, IDS_BOOK_READ_ONLY),
                     "", kIdYes},
                    {"N:\\Books\\Folder", false, Shown(IDS_BOOK_IS_DIRECTORY, IDS_BOOK_NOT_FOUND),
                     "", kIdYes},
                });
}

// Two Shift JIS characters whose trail byte is a backslash's: "\x83\x5C" is U+30BD and
// "\x95\x5C" U+8868.
const std::string kSo = "\x83\x5C";
const std::string kHyo = "\x95\x5C";
const std::string kSoFolder = "N:\\" + kSo;
const std::string kHyoFileInSo = kSoFolder + "\\" + kHyo + ".db";
const std::string kHyoFile = "N:\\" + kHyo;
const std::string kHyoSoFolder = "N:\\" + kHyo + kSo;
const std::string kBookInHyoSo = kHyoSoFolder + "\\KaploAdr.dbf";

// The checks under the double-byte code page 932, on names made here through the A functions
// so that Wine maps them by that code page. The ctest entry win.paths_checks_cp932 starts the
// program under a Japanese locale from LOCPATH; in any other run these tests skip.
class CodePage932OnWine : public ::testing::Test {
protected:
    void SetUp() override {
        const testing_support::CodePage932Run run = testing_support::CodePage932State();
        if (!run.meant)
            GTEST_SKIP() << "runs under code page 932 in the ctest entry win.paths_checks_cp932";
        ASSERT_EQ(run.fault, "");
        for (const std::string& dir : {kSoFolder, kHyoSoFolder})
            ASSERT_TRUE(CreateDirectoryA(dir.c_str(), nullptr) ||
                        GetLastError() == ERROR_ALREADY_EXISTS)
                << dir << ", error " << GetLastError();
        for (const std::string& file : {kHyoFileInSo, kHyoFile, kBookInHyoSo}) {
            SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
            fw::OwnedFile made(CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
            ASSERT_TRUE(made) << file << ", error " << GetLastError();
        }
        ASSERT_TRUE(SetFileAttributesA(kBookInHyoSo.c_str(), FILE_ATTRIBUTE_HIDDEN));
        // The names reached the file system as the Japanese characters, not as their bytes.
        ASSERT_EQ(GetFileAttributesW(L"N:\\\u30BD"), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
        ASSERT_EQ(GetFileAttributesW(L"N:\\\u30BD\\\u8868.db"),
                  static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
        ASSERT_EQ(GetFileAttributesW(L"N:\\\u8868"), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
    }

    // Leaves drive N: as the fixtures made it.
    void TearDown() override {
        for (const std::string& file : {kHyoFileInSo, kHyoFile, kBookInHyoSo}) {
            SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(file.c_str());
        }
        for (const std::string& dir : {kSoFolder, kHyoSoFolder})
            RemoveDirectoryA(dir.c_str());
    }
};

TEST_F(CodePage932OnWine, TheSystemCodePageHasLeadBytes) {
    const paths::WinCodePage cp;
    EXPECT_EQ(cp.Id(), 932u);
    EXPECT_TRUE(cp.IsLeadByte(0x83));
    EXPECT_TRUE(cp.IsLeadByte(0x95));
    EXPECT_FALSE(cp.IsLeadByte(0x5C));
}

TEST_F(CodePage932OnWine, JournalSplitsAtRealBackslashesOnly) {
    const Messages question = Shown(IDS_JOURNAL_IS_FILE);
    ExpectCases(paths::CheckJournalDir, {
                                            {kSoFolder, true, Shown()},
                                            {kSoFolder + "\\", true, Shown()},
                                            {"n:\\" + kSo, true, Shown()},
                                            {kHyoFileInSo, true, question, kSoFolder, kIdYes},
                                            {kHyoFile, true, question, "N:\\", kIdYes},
                                        });
}

TEST_F(CodePage932OnWine, AddressBookSplitsAtRealBackslashesOnly) {
    const Messages question = Shown(IDS_BOOK_IS_DIRECTORY);
    ExpectCases(
        paths::CheckAddressBook,
        {
            {kSoFolder, true, question, kSoFolder + "\\KaploAdr.dbf", kIdYes},
            {kSoFolder + "\\", true, question, kSoFolder + "\\KaploAdr.dbf", kIdYes},
            {kHyoSoFolder, false, Shown(IDS_BOOK_IS_DIRECTORY, IDS_BOOK_ATTRIBUTES), "", kIdYes},
            {kHyoFile, true, Shown(), kHyoFile + ".dbf"},
        });
}

} // namespace
