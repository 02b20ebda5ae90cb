#include <gtest/gtest.h>
#include <string>
#include "support/CodePageModels.h"
#include "paths/CodePage.h"
#include "pickers/PickerText.h"

namespace {

using paths::CodePage;
using testing_support::CodePage1252;
using testing_support::CodePage932;

// The parentheses pick the constructor from count and character; braces would take the two values
// as a list of characters.
std::string Repeat(char ch, std::size_t count) {
    return std::string(count, ch);
}

} // namespace

// The limit of 35 counts the kept bytes without the ellipsis, so a result can be 38 bytes long. A
// cut that would split a character moves back in front of it: 34 bytes and a double-byte character
// under 932 give 34 bytes and the ellipsis, 37 in all.
TEST(StatusLine, KeepsUpTo35BytesAndCutsLongerOnesTo35AndAnEllipsis) {
    // Three bytes of drive and backslash plus 32 letters make 35, the longest path that stays
    // unchanged.
    const std::string path35 = "N:\\" + Repeat('a', 32);
    const std::string path36 = path35 + "b";
    // 34 bytes, then a Shift JIS character (0x95 0x5C) whose lead byte is the 35th.
    const std::string path34 = "N:\\" + Repeat('a', 31);
    // 33 bytes, then the same character as the 34th and 35th byte.
    const std::string path33 = "N:\\" + Repeat('a', 30);
    struct Case {
        const char* what;
        const CodePage& cp;
        std::string text, expected;
    } cases[] = {
        {"empty: no status", CodePage1252(), "", ""},
        {"short path unchanged", CodePage1252(), "N:\\Fax", "N:\\Fax"},
        {"35 bytes unchanged, no ellipsis", CodePage1252(), path35, path35},
        {"36 bytes: the 36th goes", CodePage1252(), path36, path35 + "..."},
        {"long path", CodePage1252(),
         "N:\\Ein sehr langer Ordnername f\xFCr die Statuszeile\\Journal",
         "N:\\Ein sehr langer Ordnername f\xFCr d..."},
        {"a path of MAX_PATH bytes", CodePage1252(), Repeat('x', 260), Repeat('x', 35) + "..."},
        // A lone lead byte before the ellipsis would show as a broken character.
        {"a lead byte as the 35th byte goes with its trail byte", CodePage932(),
         path34 + "\x95\x5C" + "\\Fax", path34 + "..."},
        {"36 bytes ending in a character that starts at the 35th", CodePage932(),
         path34 + "\x95\x5C", path34 + "..."},
        {"a character that ends at the 35th byte stays", CodePage932(),
         path33 + "\x95\x5C" + "\\Fax", path33 + "\x95\x5C..."},
        {"the same bytes under 1252 are 35 characters", CodePage1252(),
         path34 + "\x95\x5C" + "\\Fax", path34 + "\x95..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pickers::ShortenForStatus(c.text, c.cp), c.expected);
    }
}

// The folder keeps its closing backslash. A path that itself ends in a separator gives an empty
// folder, not itself, so empty means either that no separator was found or that no file name
// follows it.
TEST(ChosenFolder, EndsWithTheLastBackslashOfTheChosenPath) {
    struct Case {
        const char* what;
        const CodePage& cp;
        std::string path, folder;
    } cases[] = {
        {"file in a folder", CodePage1252(), "X:\\Daten\\Adr.dbf", "X:\\Daten\\"},
        {"file in the root", CodePage1252(), "X:\\Adr.dbf", "X:\\"},
        {"deeper folder", CodePage1252(), "N:\\Adr\\Neu\\Adressen.dbf", "N:\\Adr\\Neu\\"},
        {"share", CodePage1252(), "\\\\fileserver\\fax\\Adr.dbf", "\\\\fileserver\\fax\\"},
        {"ends with its backslash", CodePage1252(), "X:\\Daten\\", ""},
        {"root only", CodePage1252(), "X:\\", ""},
        {"no backslash", CodePage1252(), "Adr.dbf", ""},
        {"empty", CodePage1252(), "", ""},
        // 0x95 0x5C is one Shift JIS character: its trail byte is no separator.
        {"double-byte name with trail 0x5C", CodePage932(), "X:\\Daten\\\x95\x5C.dbf",
         "X:\\Daten\\"},
        {"double-byte folder with trail 0x5C", CodePage932(), "X:\\\x95\x5C\\Adr.dbf",
         "X:\\\x95\x5C\\"},
        {"path ending in a trail 0x5C", CodePage932(), "X:\\\x95\x5C", "X:\\"},
        {"no separator but a trail 0x5C", CodePage932(), "\x95\x5C", ""},
        // Under 1252 the same bytes end with a backslash of their own.
        {"same bytes in 1252", CodePage1252(), "X:\\\x95\x5C", ""},
    };
    for (const Case& c : cases) {
        // The code page number belongs in the trace because some rows differ in little else.
        SCOPED_TRACE(std::string(c.what) + " [" + std::to_string(c.cp.Id()) + "]");
        EXPECT_EQ(pickers::FolderOf(c.path, c.cp), c.folder);
    }
}

// Each bar turns into one zero and one more is added at the end. Two closing bars therefore leave
// three zeros, while "Alle|*.*" ends in a single one, and the string's own terminator behind it
// makes the second.
TEST(ChooserFilter, BarsBecomeZerosAndTheListEndsWithTwo) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        const CodePage& cp;
        // The expected texts need the s suffix: built from a plain character pointer they would
        // stop at their first zero.
        std::string filter, expected;
    } cases[] = {
        {"the address book filter", CodePage1252(),
         "dBase Files (*.dbf)|*.dbf|All Files (*.*)|*.*||",
         "dBase Files (*.dbf)\0*.dbf\0All Files (*.*)\0*.*\0\0\0"s},
        {"closing bars missing", CodePage1252(), "Alle|*.*", "Alle\0*.*\0"s},
        {"empty", CodePage1252(), "", "\0"s},
        // 0x95 0x7C is one Shift JIS character: its trail byte is no bar.
        {"double-byte description with trail 0x7C", CodePage932(), "\x95\x7C|*.dbf||",
         "\x95\x7C\0*.dbf\0\0\0"s},
        {"same bytes in 1252", CodePage1252(), "\x95\x7C|*.dbf||", "\x95\0\0*.dbf\0\0\0"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " [" + std::to_string(c.cp.Id()) + "]");
        EXPECT_EQ(pickers::FilterForSystem(c.filter, c.cp), c.expected);
    }
}

// A name that does not fit is dropped whole, never cut, which is why this function needs no code
// page. The buffer size includes the closing zero: 257 letters and a double-byte character make
// 259 bytes and fit into 260, 258 letters and the same character do not.
TEST(InitialName, FitsWholeIntoTheBufferOrIsLeftOut) {
    constexpr std::size_t kBuffer = 260;
    const std::string fits = Repeat('a', kBuffer - 1);
    struct Case {
        const char* what;
        std::string name, expected;
    } cases[] = {
        {"short name", "Adressen.dbf", "Adressen.dbf"},
        {"empty", "", ""},
        {"exactly the buffer with its zero", fits, fits},
        {"one byte too long", fits + "b", ""},
        {"far too long", Repeat('c', 1000), ""},
        // Cut at the buffer, the name would keep only the lead byte of its last character.
        {"would end in half a double-byte character", Repeat('d', kBuffer - 2) + "\x95\x5C", ""},
        {"double-byte characters that fit", Repeat('e', kBuffer - 3) + "\x95\x5C",
         Repeat('e', kBuffer - 3) + "\x95\x5C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string copied = pickers::InitialNameFor(c.name, kBuffer);
        EXPECT_EQ(copied, c.expected);
        // Strictly less, so that one byte is left for the closing zero.
        EXPECT_LT(copied.size(), kBuffer);
    }
}
