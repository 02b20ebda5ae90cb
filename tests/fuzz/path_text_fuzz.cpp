// The path text operations on any bytes under both code pages (the first input byte picks
// one): nothing crashes or reads past its text, no cut falls inside a double-byte character,
// a text with a backslash is its directory, a backslash and its name, and a name loses nothing
// but whole full stops and blanks at its end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "support/CodePageModels.h"
#include "paths/CodePage.h"
#include "paths/PathChecks.h"
#include "paths/PathText.h"
#include "tests/support/CharacterSets.h"
#include "tests/fuzz/Require.h"

namespace {

using testing_support::Require;

// starts[i] tells whether a character begins at byte i; starts[size] is the end.
std::vector<bool> CharStarts(const std::string& text, const paths::CodePage& cp) {
    std::vector<bool> starts(text.size() + 1, false);
    for (std::size_t pos = 0; pos < text.size(); pos += cp.CharLength(text, pos))
        starts[pos] = true;
    starts[text.size()] = true;
    return starts;
}

bool IsPrefix(const std::string& part, const std::string& text) {
    return part.size() <= text.size() && text.compare(0, part.size(), part) == 0;
}

bool IsSuffix(const std::string& part, const std::string& text) {
    return part.size() <= text.size() &&
           text.compare(text.size() - part.size(), part.size(), part) == 0;
}

// A piece after a separator: empty, or the rest of the text behind a whole character sep.
void RequireAfter(const std::string& part, const std::string& text, char sep,
                  const std::vector<bool>& starts, const char* what) {
    Require(IsSuffix(part, text), what);
    if (part.empty())
        return;
    std::size_t cut = text.size() - part.size();
    Require(starts[cut] && starts[cut - 1] && text[cut - 1] == sep, what);
}

bool HasSetChar(const std::string& text, const std::string& set, const std::vector<bool>& starts,
                const paths::CodePage& cp) {
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (starts[pos] && cp.CharLength(text, pos) == 1 &&
            set.find(text[pos]) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const paths::CodePage& cp =
        (data[0] & 1) ? testing_support::CodePage932() : testing_support::CodePage1252();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<bool> starts = CharStarts(text, cp);
    const std::string pathSet = testing_support::kPathSetText;
    const std::string nameSet = testing_support::kNameSetText;

    const std::string name = paths::GetNamePart(text, cp);
    const std::string dir = paths::GetDirPart(text, cp);
    const std::string ext = paths::GetExtPart(text, cp);
    RequireAfter(name, text, '\\', starts, "name part");
    RequireAfter(ext, text, '.', starts, "extension part");
    Require(IsPrefix(dir, text), "directory part is a prefix");
    if (cp.FindLast(text, '\\') == std::string::npos) {
        Require(dir == text && name.empty(), "no backslash: whole text, no name");
    } else {
        Require(starts[dir.size()] && dir + "\\" + name == text, "directory, backslash, name");
    }

    const std::string normalized = paths::NormalizeDir(text, cp);
    if (normalized.size() + 1 == text.size())
        Require(text.size() > 3 && text.back() == '\\' && starts[text.size() - 1] &&
                    IsPrefix(normalized, text),
                "one whole trailing backslash dropped");
    else
        Require(normalized.size() == text.size(), "normalized keeps the rest");

    const std::string read = paths::AsTheSystemReads(text, cp);
    Require(IsPrefix(read, text) && starts[read.size()], "the path loses only its end");
    for (std::size_t pos = read.size(); pos < text.size(); ++pos)
        Require(starts[pos] && (text[pos] == '.' || text[pos] == ' ' || text[pos] == '\\'),
                "only whole full stops, blanks and backslashes dropped");
    Require(paths::AsTheSystemReads(read, cp) == read, "read once for all");
    Require(paths::NamesDevice(text, cp) == paths::NamesDevice(read, cp),
            "a device by what the system reads");

    const std::string drive = paths::GetDrivePart(text, cp);
    Require(drive.empty() || (drive.size() == 2 && drive[0] >= 'A' && drive[0] <= 'Z' &&
                              drive[1] == ':' && text[1] == ':'),
            "drive is a letter and a colon");

    Require(paths::HasValidPathChars(text, pathSet, cp) == !HasSetChar(text, pathSet, starts, cp),
            "path characters by whole characters");
    Require(paths::HasValidNameChars(text, nameSet, cp) == !HasSetChar(text, nameSet, starts, cp),
            "name characters by whole characters");
    paths::CheckJournalChars(text, pathSet, nameSet, cp);
    paths::CheckAddressBookChars(text, pathSet, nameSet, cp);
    return 0;
}
