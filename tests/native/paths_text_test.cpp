#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "support/CodePageModels.h"
#include "paths/CodePage.h"
#include "paths/PathText.h"
#include "support/CharacterSets.h"
#include "tests/support/SystemReadings.h"

namespace {

using paths::CodePage;
using testing_support::CodePage1252;
using testing_support::CodePage932;

const std::string kNameSet = testing_support::kNameSetText;
const std::string kPathSet = testing_support::kPathSetText;
const std::size_t npos = std::string::npos;

// One row: a path text and what every operation answers for it.
struct TextCase {
    const char* what;
    std::string path;
    std::string name, dir, ext, normalized, drive;
    bool validPath, validName;
};

void ExpectTextCases(const CodePage& cp, const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " [" + std::to_string(cp.Id()) + "]");
        EXPECT_EQ(paths::GetNamePart(c.path, cp), c.name);
        EXPECT_EQ(paths::GetDirPart(c.path, cp), c.dir);
        EXPECT_EQ(paths::GetExtPart(c.path, cp), c.ext);
        EXPECT_EQ(paths::NormalizeDir(c.path, cp), c.normalized);
        EXPECT_EQ(paths::GetDrivePart(c.path, cp), c.drive);
        EXPECT_EQ(paths::HasValidPathChars(c.path, kPathSet, cp), c.validPath);
        EXPECT_EQ(paths::HasValidNameChars(c.path, kNameSet, cp), c.validName);
    }
}

// A code page whose upper-casing turns a non-ASCII letter into 'I', as Turkish dotless i does.
class DotlessICodePage : public CodePage {
public:
    unsigned Id() const override { return 1254; }
    bool IsLeadByte(unsigned char) const override { return false; }
    std::string ToUpper(const std::string& text) const override {
        std::string out = CodePage1252().ToUpper(text);
        for (char& ch : out)
            if (ch == '\xFD')
                ch = 'I';
        return out;
    }
    unsigned SuperscriptDigitAt(const std::string& text, std::size_t pos) const override {
        return CodePage1252().SuperscriptDigitAt(text, pos);
    }
};

} // namespace

TEST(CodePageSearch, FindsWholeCharactersOnly) {
    struct Case {
        const CodePage& cp;
        std::string text;
        char ch;
        std::size_t first, last;
    } cases[] = {
        {CodePage1252(), "a\\b\\c", '\\', 1, 3},
        {CodePage1252(), "abc", '\\', npos, npos},
        {CodePage1252(), "", '\\', npos, npos},
        // 0x95 0x5C is one Shift JIS character; in 1252 the 0x5C is a backslash of its own.
        {CodePage932(), "\x95\x5C", '\\', npos, npos},
        {CodePage1252(), "\x95\x5C", '\\', 1, 1},
        {CodePage932(), "\\\x95\x5C\\\x95\x5C", '\\', 0, 3},
        // A lead byte just before a backslash takes it as its trail byte.
        {CodePage932(), "a\x95\\", '\\', npos, npos},
        // A lone lead byte at the end is a character of its own.
        {CodePage932(), "a:\x95", ':', 1, 1},
        {CodePage932(), "a\x95", '\x95', 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " [" + std::to_string(c.cp.Id()) + "]");
        EXPECT_EQ(c.cp.FindFirst(c.text, c.ch), c.first);
        EXPECT_EQ(c.cp.FindLast(c.text, c.ch), c.last);
    }
}

TEST(CodePageSearch, FindFirstOfMatchesCharactersOfTheSet) {
    struct Case {
        const CodePage& cp;
        std::string text, set;
        std::size_t expected;
    } cases[] = {
        {CodePage1252(), "ab|c", kPathSet, 2},
        {CodePage1252(), "abc", kPathSet, npos},
        {CodePage1252(), "abc", "", npos},
        {CodePage1252(), "", kPathSet, npos},
        // Trail bytes 0x7C ('|') and 0x5C ('\') belong to the character, not to the set.
        {CodePage932(), "a\x95\x7C", kPathSet, npos},
        {CodePage932(), "a\x95\x5C", kNameSet, npos},
        {CodePage1252(), "a\x95\x7C", kPathSet, 2},
        // A double-byte member matches only the whole character, never its trail byte alone.
        {CodePage932(), "a\x5C\x95\x5C", "\x95\x5C", 2},
        {CodePage932(), "a\x5C", "\x95\x5C", npos},
        // A lone lead byte at the end of the set is a member of its own.
        {CodePage932(), "a\x95", "b\x95", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + c.set + " [" + std::to_string(c.cp.Id()) + "]");
        EXPECT_EQ(c.cp.FindFirstOf(c.text, c.set), c.expected);
    }
}

TEST(PathText, TypicalPaths) {
    const std::vector<TextCase> cases = {
        {"file in a folder", "X:\\Daten\\Adr.dbf", "Adr.dbf", "X:\\Daten", "dbf",
         "X:\\Daten\\Adr.dbf", "X:", true, false},
        {"file in a root", "X:\\Adr.dbf", "Adr.dbf", "X:", "dbf", "X:\\Adr.dbf", "X:", true, false},
        {"folder with backslash", "X:\\Daten\\", "", "X:\\Daten", "", "X:\\Daten", "X:", true,
         false},
        {"full stop in a folder name counts", "X:\\Daten.alt\\Adr", "Adr", "X:\\Daten.alt",
         "alt\\Adr", "X:\\Daten.alt\\Adr", "X:", true, false},
        {"bare file name", "Adr.dbf", "", "Adr.dbf", "dbf", "Adr.dbf", "", true, true},
        {"bare drive", "X:", "", "X:", "", "X:", "X:", true, false},
        {"share", "\\\\srv\\share", "share", "\\\\srv", "", "\\\\srv\\share", "", true, false},
        {"backslash first", "\\Daten", "Daten", "", "", "\\Daten", "", true, false},
        {"empty", "", "", "", "", "", "", true, true},
        {"two backslashes at the end", "X:\\Daten\\\\", "", "X:\\Daten\\", "", "X:\\Daten\\",
         "X:", true, false},
        {"root keeps its backslash", "X:\\", "", "X:", "", "X:\\", "X:", true, false},
        // Only a text longer than 3 bytes loses its last backslash, whatever it names.
        {"three bytes keep it", "ab\\", "", "ab", "", "ab\\", "", true, false},
        {"four bytes lose it", "X:a\\", "", "X:a", "", "X:a", "X:", true, false},
        {"four bytes from a backslash", "\\ab\\", "", "\\ab", "", "\\ab", "", true, false},
        {"root with a second backslash", "X:\\\\", "", "X:\\", "", "X:\\", "X:", true, false},
        {"lower-case drive", "x:", "", "x:", "", "X:", "X:", true, false},
        {"lower-case root", "x:\\", "", "x:", "", "x:\\", "X:", true, false},
        {"lower-case folder", "x:\\Fax\\", "", "x:\\Fax", "", "x:\\Fax", "X:", true, false},
        {"two letters", "ab", "", "ab", "", "ab", "", true, true},
        {"digit and colon", "1:", "", "1:", "", "1:", "", true, false},
        {"digit drive", "1:\\Fax", "Fax", "1:", "", "1:\\Fax", "", true, false},
        {"colon first", ":X", "", ":X", "", ":X", "", true, false},
        {"two colons", "X::", "", "X::", "", "X::", "X:", true, false},
        {"first colon counts", "X:\\a:b", "a:b", "X:", "", "X:\\a:b", "X:", true, false},
        {"colon later only", "Fax:", "", "Fax:", "", "Fax:", "", true, false},
        {"share with folder", "\\\\srv\\share\\Fax", "Fax", "\\\\srv\\share", "",
         "\\\\srv\\share\\Fax", "", true, false},
        {"path set member", "X:\\Fax\\Jour?al", "Jour?al", "X:\\Fax", "", "X:\\Fax\\Jour?al",
         "X:", false, false},
        {"slash is no separator", "X:/Fax/a.b", "", "X:/Fax/a.b", "b", "X:/Fax/a.b", "X:", false,
         false},
        {"accented letter is no drive", "\xE9:\\Fax", "Fax", "\xE9:", "", "\xE9:\\Fax", "", true,
         false},
    };
    ExpectTextCases(CodePage1252(), cases);
    ExpectTextCases(CodePage932(), cases);
}

TEST(PathText, DoubleByteCharactersStayWhole) {
    // 0x95 0x5C and 0x95 0x7C are Shift JIS characters with a '\' and a '|' as trail byte;
    // 0x82 0x81 is a full-width a. A trail byte 0x2E ('.') does not occur in Shift JIS.
    const std::vector<TextCase> cases = {
        {"trail backslash is no separator", "X:\\Fax\x95\x5C", "Fax\x95\x5C", "X:", "",
         "X:\\Fax\x95\x5C", "X:", true, false},
        {"only separator a trail byte",
         "Fax\x95\x5C"
         "a",
         "",
         "Fax\x95\x5C"
         "a",
         "",
         "Fax\x95\x5C"
         "a",
         "", true, true},
        {"trail backslash at the end is kept", "X:\\Dir\x95\x5C", "Dir\x95\x5C", "X:", "",
         "X:\\Dir\x95\x5C", "X:", true, false},
        {"real backslash after a trail one", "X:\\\x95\x5C\\", "", "X:\\\x95\x5C", "",
         "X:\\\x95\x5C", "X:", true, false},
        {"trail bar is no set member", "X:\\\x95\x7C.dbf", "\x95\x7C.dbf", "X:", "dbf",
         "X:\\\x95\x7C.dbf", "X:", true, false},
        {"full-width letter is no drive", "\x82\x81:\\Fax", "Fax", "\x82\x81:", "",
         "\x82\x81:\\Fax", "", true, false},
        {"lead byte before a colon", "\x81:\\a", "a", "\x81:", "", "\x81:\\a", "", true, false},
        {"extension with a double-byte name", "X:\\\x95\x5C.\x95\x5C", "\x95\x5C.\x95\x5C",
         "X:", "\x95\x5C", "X:\\\x95\x5C.\x95\x5C", "X:", true, false},
        {"lone lead byte at the end", "X:\\Fax\\\x95", "\x95", "X:\\Fax", "", "X:\\Fax\\\x95",
         "X:", true, false},
        {"lone lead byte only", "\x95", "", "\x95", "", "\x95", "", true, true},
        {"lead byte swallows the last backslash", "X:\\Fax\x95\\", "Fax\x95\\", "X:", "",
         "X:\\Fax\x95\\", "X:", true, false},
        // The 3-byte limit counts bytes, not characters.
        {"two characters in three bytes keep it", "\x95\x5C\\", "", "\x95\x5C", "", "\x95\x5C\\",
         "", true, false},
        {"three characters in four bytes lose it", "a\x95\x5C\\", "", "a\x95\x5C", "", "a\x95\x5C",
         "", true, false},
        {"four bytes ending in a trail backslash", "ab\x95\x5C", "", "ab\x95\x5C", "", "ab\x95\x5C",
         "", true, true},
    };
    ExpectTextCases(CodePage932(), cases);
}

TEST(PathText, SameBytesUnderTheSingleByteCodePage) {
    // What 932 reads as one character, 1252 reads as two: the 0x5C and 0x7C count there.
    const std::vector<TextCase> cases = {
        {"0x5C is a backslash", "X:\\Fax\x95\x5C", "", "X:\\Fax\x95", "", "X:\\Fax\x95", "X:", true,
         false},
        {"0x7C is a bar", "X:\\\x95\x7C.dbf", "\x95\x7C.dbf", "X:", "dbf", "X:\\\x95\x7C.dbf",
         "X:", false, false},
    };
    ExpectTextCases(CodePage1252(), cases);
}

TEST(PathText, OnlyAsciiLettersNameADrive) {
    // 0xFD upper-cases to 'I' in this code page, yet it is no drive letter.
    DotlessICodePage cp;
    EXPECT_EQ(paths::GetDrivePart("\xFD:\\Fax", cp), "");
    EXPECT_EQ(paths::NormalizeDir("\xFD:", cp), "\xFD:");
    EXPECT_EQ(paths::GetDrivePart("i:\\Fax", cp), "I:");
}

TEST(PathText, BadInputGetsTheRuleAnswer) {
    const std::string longName(300, 'a');
    const std::string manyBackslashes(300, '\\');
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    const std::vector<TextCase> both = {
        {"blanks", "   ", "", "   ", "", "   ", "", true, true},
        {"control characters", "\x01\x02\t\n\x7F", "", "\x01\x02\t\n\x7F", "", "\x01\x02\t\n\x7F",
         "", true, true},
        {"embedded zero byte", std::string("X:\\a\0b", 6), std::string("a\0b", 3), "X:", "",
         std::string("X:\\a\0b", 6), "X:", true, false},
        {"300 bytes and more", longName + "\\b.c", "b.c", longName, "c", longName + "\\b.c", "",
         true, false},
        {"300 backslashes", manyBackslashes, "", manyBackslashes.substr(1), "",
         manyBackslashes.substr(1), "", true, false},
        {"single backslash", "\\", "", "", "", "\\", "", true, false},
        {"single full stop", ".", "", ".", "", ".", "", true, true},
        {"single colon", ":", "", ":", "", ":", "", true, false},
        {"drive then 300 bytes", "c:\\" + longName, longName, "c:", "", "c:\\" + longName,
         "C:", true, false},
    };
    ExpectTextCases(CodePage1252(), both);
    ExpectTextCases(CodePage932(), both);

    // Every byte value at once: 1252 sees each one; 932 pairs 0x81 with 0x82 and so on, so
    // the backslash, full stop and colon still stand alone (they come before the lead bytes).
    for (const CodePage* cp : {&CodePage1252(), &CodePage932()}) {
        SCOPED_TRACE(cp->Id());
        EXPECT_EQ(paths::GetNamePart(everyByte, *cp), everyByte.substr(0x5C));
        EXPECT_EQ(paths::GetDirPart(everyByte, *cp), everyByte.substr(0, 0x5B));
        EXPECT_EQ(paths::GetExtPart(everyByte, *cp), everyByte.substr(0x2E));
        EXPECT_FALSE(paths::HasValidPathChars(everyByte, kPathSet, *cp));
        EXPECT_EQ(paths::GetDrivePart(everyByte, *cp), "");
    }
}

TEST(PathText, ReadsTheLastNameAsTheSystemDoes) {
    for (const testing_support::Reading& r : testing_support::Readings()) {
        const CodePage& cp = r.cp932 ? CodePage932() : CodePage1252();
        SCOPED_TRACE(std::string(r.what) + " [" + std::to_string(cp.Id()) + "] " + r.path);
        EXPECT_EQ(paths::AsTheSystemReads(r.path, cp), r.read);
        EXPECT_EQ(paths::NamesDevice(r.path, cp), r.device);
        // What the system reads it reads again the same way.
        EXPECT_EQ(paths::AsTheSystemReads(r.read, cp), r.read);
    }
}
