// The system code page and the check texts as the program gets them on Windows.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <set>
#include <string>
#include "paths/PathText.h"
#include "paths/win/WinCheckTexts.h"
#include "paths/win/WinCodePage.h"
#include "paths/win/WinFileSystem.h"
#include "framework/Handle.h"
#include "support/Platform.h"
#include "support/SystemReadings.h"
#include "support/CharacterSets.h"

namespace {

// The German interface runs with the Western European code page, which has no lead bytes.
TEST(WinCodePageOnWine, IsTheWesternSingleByteCodePage) {
    const paths::WinCodePage cp;
    EXPECT_EQ(cp.Id(), 1252u);
    for (unsigned b = 0; b < 256; ++b)
        EXPECT_FALSE(cp.IsLeadByte(static_cast<unsigned char>(b))) << "byte " << b;
}

TEST(WinCodePageOnWine, UpperCasesKeepingTheLength) {
    const paths::WinCodePage cp;
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"x:", "X:"},
        {"\xE4", "\xC4"}, // ä
        {"n:\\fax\\\xFC"
         "ber",
         "N:\\FAX\\\xDC"
         "BER"},          // über
        {"\xDF", "\xDF"}, // ß has no capital of one character
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp.ToUpper(c.text), c.upper) << c.text;
}

TEST(WinCheckTextsOnWine, LoadsTheCharacterSetsFromTheStringTable) {
    const paths::WinCheckTexts texts([] { return std::string(); });
    // The tests' copies of the sets are held to the string table here.
    EXPECT_EQ(texts.PathSet(), testing_support::kPathSetText);
    EXPECT_EQ(texts.NameSet(), testing_support::kNameSetText);
}

// The program works the default out from the settings, which may change during the run.
TEST(WinCheckTextsOnWine, AsksForTheDefaultAddressBookEachTime) {
    std::string current = "N:\\Adr\\KaploAdr.dbf";
    const paths::WinCheckTexts texts([&current] { return current; });
    EXPECT_EQ(texts.DefaultAddressBook(), "N:\\Adr\\KaploAdr.dbf");
    current = "C:\\Daten\\KaploAdr.dbf";
    EXPECT_EQ(texts.DefaultAddressBook(), "C:\\Daten\\KaploAdr.dbf");
}

// The write rights as the system grants them: asking leaves the folder and the book as they
// were, and a book held open by another without sharing writes is not refused for that. (The
// tests run as root, where unix modes refuse nothing: a share that refuses is the end-to-end
// tests' own.)
TEST(WinFileSystemOnWine, AsksForWriteRightsLeavingNothingBehind) {
    const paths::WinFileSystem files;
    const std::set<std::string> before = testing_support::NamesIn("N:\\Fax");
    EXPECT_TRUE(files.MayCreateIn("N:\\Fax"));
    EXPECT_TRUE(files.MayCreateIn("N:\\"));
    EXPECT_EQ(testing_support::NamesIn("N:\\Fax"), before) << "asking left a file in the folder";

    EXPECT_TRUE(files.MayWrite("N:\\Adr\\Adressen.dbf"));
    {
        // Another program holds the book and lets others only read it.
        const fw::OwnedFile held(CreateFileA("N:\\Adr\\Adressen.dbf", GENERIC_READ | GENERIC_WRITE,
                                             FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(held);
        EXPECT_TRUE(files.MayWrite("N:\\Adr\\Adressen.dbf"));
    }
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ASSERT_TRUE(GetFileAttributesExA("N:\\Adr\\Adressen.dbf", GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeLow, 9u) << "asking wrote to the book";
}

// The path as the system reads it, without the backslash that ends a folder other than a root.
std::string FullPathOf(const std::string& path) {
    char full[1024] = {};
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof(full), full, nullptr);
    if (length == 0 || length >= sizeof(full))
        return "(no full path, error " + std::to_string(GetLastError()) + ")";
    std::string text(full, length);
    const paths::WinCodePage cp;
    if (text.size() > 3 && cp.FindLast(text, '\\') == text.size() - 1)
        text.pop_back();
    return text;
}

// True when the text is made of whole characters of the system code page; the system puts a
// stand-in for a broken one.
bool IsWholeCharacters(const std::string& text) {
    return MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(),
                               static_cast<int>(text.size()), nullptr, 0) > 0;
}

bool IsDevicePath(const std::string& full) {
    return full.compare(0, 4, "\\\\.\\") == 0;
}

// Every row of the table that holds the program's reading of a last name: the system reads the
// path and the program's reading of it as the same, and where the reading names a file or
// folder of its own, its last name is the one the system reads.
TEST(SystemReadingsOnWine, TheProgramReadsTheLastNameAsTheSystemDoes) {
    // Also run under code page 932, by the ctest entry win.paths_platform_cp932.
    ASSERT_EQ(testing_support::CodePage932State().fault, "");
    const paths::WinCodePage cp;
    int rows = 0;
    for (const testing_support::Reading& r : testing_support::Readings()) {
        // Rows of the other code page (plain ASCII reads the same in both), and the empty
        // text, which has no full path.
        const bool ascii = std::all_of(r.path.begin(), r.path.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if ((!ascii && r.cp932 != (cp.Id() == 932)) || r.path.empty())
            continue;
        ++rows;
        SCOPED_TRACE(std::string(r.what) + ": " + r.path);
        // What the program keeps is what it opens later: a device there is refused, even where
        // the path as written still names something else ("NUL.dbf\.").
        const std::string read = FullPathOf(r.read);
        // The program reads the row with the system's code page as the table does.
        EXPECT_EQ(paths::NamesDevice(r.path, cp), r.device);
        // Wine's own reading differs there; the row holds the model to Windows's.
        if (r.windowsReading == nullptr || !testing_support::IsWine())
            EXPECT_EQ(IsDevicePath(read), r.device) << read;
        if (r.device)
            continue;
        const std::string full = FullPathOf(r.path);
        EXPECT_EQ(full, read);
        const bool rooted = r.read.compare(0, 2, "\\\\") == 0 ||
                            (r.read.size() > 2 && r.read[1] == ':' && r.read[2] == '\\');
        const std::string last = paths::GetNamePart(r.read, cp);
        if (rooted && !last.empty() && last != ".." && IsWholeCharacters(r.read)) {
            EXPECT_EQ(paths::GetNamePart(full, cp), last) << full;
        }
    }
    EXPECT_GT(rows, 40);
}

} // namespace
