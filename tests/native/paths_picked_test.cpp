#include <gtest/gtest.h>
#include <string>
#include "support/CodePageModels.h"
#include "paths/PickedPath.h"

namespace {

using paths::CodePage;
using testing_support::CodePage1252;
using testing_support::CodePage932;

constexpr unsigned kNotHeld = 1120;
constexpr unsigned kUnreachable = 1121;
constexpr unsigned kUnsaved = 1022;
const paths::PickMessages kMessages = {kNotHeld, kUnreachable, kUnsaved};

// A path of the given length in bytes, in a folder of the drive N:.
std::string PathOfLength(std::size_t bytes, const std::string& end = std::string()) {
    const std::string start = "N:\\";
    return start + std::string(bytes - start.size() - end.size(), 'a') + end;
}

TEST(PickedPath, TakesOnlyWhatTheSystemOpensUnderThatName) {
    struct Case {
        const char* what;
        std::string chosen;
        bool held;
        std::string extension;
        std::string path;
        unsigned refusal;
        const CodePage& cp = CodePage1252();
    } cases[] = {
        {"a folder", "N:\\KAPLO\\Journal", true, "", "N:\\KAPLO\\Journal", 0},
        {"a book", "N:\\KAPLO\\Adressen.dbf", true, ".dbf", "N:\\KAPLO\\Adressen.dbf", 0},
        {"a book without extension gets it", "N:\\KAPLO\\Neu", true, ".dbf", "N:\\KAPLO\\Neu.dbf",
         0},
        {"a folder gets none", "N:\\KAPLO\\Neu", true, "", "N:\\KAPLO\\Neu", 0},
        {"nothing chosen", "", true, "", "", 0},
        // A name typed with a final full stop is the file the system finds without it.
        {"a final full stop", "N:\\KAPLO\\Adressen.dbf.", true, ".dbf", "N:\\KAPLO\\Adressen.dbf",
         0},
        {"completed after the full stop goes", "N:\\KAPLO\\Neu.", true, ".dbf",
         "N:\\KAPLO\\Neu.dbf", 0},
        // A stand-in for a character the code page lacks names another file.
        {"a name the code page cannot hold", "N:\\KAPLO\\Kunden-o.dbf", false, ".dbf", "",
         kNotHeld},
        {"a folder the code page cannot hold", "N:\\KAPLO\\Fax\\Neu", false, "", "", kNotHeld},
        // A device holds no file, whatever the folder.
        {"a device", "N:\\KAPLO\\NUL", true, ".dbf", "", kUnreachable},
        {"a device with an extension", "N:\\KAPLO\\COM1.dbf", true, ".dbf", "", kUnreachable},
        {"a device folder", "N:\\KAPLO\\LPT1.", true, "", "", kUnreachable},
        // Cut to what the system opens, it would name another file or folder.
        {"one byte more than the system opens", PathOfLength(260), true, "", "", kUnreachable},
        {"two bytes more", PathOfLength(261), true, "", "", kUnreachable},
        {"too long to open once completed", PathOfLength(256), true, ".dbf", "", kUnreachable},
        // Longer than saving takes, it would be made and never saved.
        {"as long as saving takes", PathOfLength(255), true, "", PathOfLength(255), 0},
        {"one byte more than saving takes", PathOfLength(256), true, "", "", kUnsaved},
        {"as long as the system opens", PathOfLength(259), true, "", "", kUnsaved},
        {"as long as saving takes once completed", PathOfLength(251), true, ".dbf",
         PathOfLength(251) + ".dbf", 0},
        {"too long to save once completed", PathOfLength(255), true, ".dbf", "", kUnsaved},
        {"long enough before its final full stops", PathOfLength(257, ".dbf.."), true, ".dbf",
         PathOfLength(255, ".dbf"), 0},
        // The rule steps by characters: 0x95 0x5C is one of them in 932.
        {"a double-byte name", "N:\\\x95\x5C", true, ".dbf", "N:\\\x95\x5C.dbf", 0, CodePage932()},
        {"a double-byte name and NUL", "N:\\\x95\x5CNUL", true, ".dbf", "N:\\\x95\x5CNUL.dbf", 0,
         CodePage932()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const paths::PickedPath picked =
            paths::ReadPickedPath(c.chosen, c.held, c.extension, kMessages, c.cp);
        EXPECT_EQ(picked.refusal, c.refusal);
        EXPECT_EQ(picked.path, c.path);
    }
}

} // namespace
