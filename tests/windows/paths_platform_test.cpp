// The system code page and the check texts as the program gets them on Windows.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "paths/win/WinCheckTexts.h"
#include "paths/win/WinCodePage.h"
#include "tests/native/CharacterSets.h"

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
    EXPECT_EQ(texts.PathSet(), testsets::kPathSetText);
    EXPECT_EQ(texts.NameSet(), testsets::kNameSetText);
}

// The program works the default out from the settings, which may change during the run.
TEST(WinCheckTextsOnWine, AsksForTheDefaultAddressBookEachTime) {
    std::string current = "N:\\Adr\\KaploAdr.dbf";
    const paths::WinCheckTexts texts([&current] { return current; });
    EXPECT_EQ(texts.DefaultAddressBook(), "N:\\Adr\\KaploAdr.dbf");
    current = "C:\\Daten\\KaploAdr.dbf";
    EXPECT_EQ(texts.DefaultAddressBook(), "C:\\Daten\\KaploAdr.dbf");
}

} // namespace
