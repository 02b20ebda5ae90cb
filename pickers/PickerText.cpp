/*
 * Prepares texts for the choosers and takes a chosen path apart, stepping by whole characters
 * wherever a code page is passed.
 */
#include "pickers/PickerText.h"

namespace pickers {

namespace {
constexpr std::size_t kStatusLength = 35;
constexpr const char* kStatusEllipsis = "...";
} // namespace

std::string ShortenForStatus(const std::string& text, const paths::CodePage& cp) {
    // The limit leaves out the dots: 36 single-byte characters become 35 and "...", 38 bytes in
    // all.
    if (text.size() <= kStatusLength)
        return text;
    return cp.CutToBytes(text, kStatusLength) + kStatusEllipsis;
}

std::string FolderOf(const std::string& path, const paths::CodePage& cp) {
    const std::size_t last = cp.FindLast(path, '\\');
    if (last == std::string::npos || last + 1 == path.size())
        return std::string();
    return path.substr(0, last + 1);
}

std::string FilterForSystem(const std::string& filter, const paths::CodePage& cp) {
    std::string result = filter;
    for (std::size_t pos = 0; pos < result.size(); pos += cp.CharLength(result, pos)) {
        if (result[pos] == '|' && cp.CharLength(result, pos) == 1)
            result[pos] = '\0';
    }
    // "a|b" becomes a, zero, b, zero; the terminator behind c_str() is the second zero that ends
    // the list.
    result.push_back('\0');
    return result;
}

std::string InitialNameFor(const std::string& name, std::size_t bufferSize) {
    if (name.size() < bufferSize)
        return name;
    return std::string();
}

} // namespace pickers
