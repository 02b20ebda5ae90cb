/*
 * Walks text in the active code page by whole characters, so that a trail byte equal to a
 * backslash, as 932 has, is not taken for one. Every loop steps by CharLength, which must start at
 * a character's first byte.
 */
#include "paths/CodePage.h"

namespace paths {

std::size_t CodePage::CharLength(const std::string& text, std::size_t pos) const {
    if (pos + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[pos])))
        return 2;
    return 1;
}

std::string CodePage::CutToBytes(const std::string& text, std::size_t maxBytes) const {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t len = CharLength(text, pos);
        // With one one-byte and two two-byte characters and maxBytes 4, pos goes 0, 1, 3 and stops
        // there, as 3 + 2 exceeds 4.
        if (pos + len > maxBytes)
            break;
        pos += len;
    }
    return text.substr(0, pos);
}

std::size_t CodePage::FindFirst(const std::string& text, char ch) const {
    return FindFirstOf(text, std::string(1, ch));
}

// Searches forward and keeps the last match, since a byte met from the end does not tell whether
// it is a trail byte.
std::size_t CodePage::FindLast(const std::string& text, char ch) const {
    std::size_t found = std::string::npos;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
        if (text[pos] == ch && CharLength(text, pos) == 1)
            found = pos;
    }
    return found;
}

std::size_t CodePage::FindFirstOf(const std::string& text, const std::string& set) const {
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
        if (SetHasChar(set, text, pos, CharLength(text, pos)))
            return pos;
    }
    return std::string::npos;
}

bool CodePage::SetHasChar(const std::string& set, const std::string& text, std::size_t pos,
                          std::size_t len) const {
    for (std::size_t at = 0; at < set.size(); at += CharLength(set, at)) {
        if (CharLength(set, at) == len && set.compare(at, len, text, pos, len) == 0)
            return true;
    }
    return false;
}

} // namespace paths
