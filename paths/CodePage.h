#pragma once
#include <cstddef>
#include <string>

namespace paths {

// The active ANSI code page as the path code sees it: which bytes start a two-byte
// character and how characters are upper-cased. Windows supplies the system's own
// (see paths/win); the native tests use the built-in models of 1252 and 932.
class CodePage {
public:
    virtual ~CodePage() = default;
    virtual unsigned Id() const = 0;
    // True when the byte starts a two-byte character.
    virtual bool IsLeadByte(unsigned char b) const = 0;
    // The text upper-cased character by character; its length in bytes is unchanged.
    virtual std::string ToUpper(const std::string& text) const = 0;
    // 1, 2 or 3 when the character at pos is the superscript digit of that value, else 0.
    virtual unsigned SuperscriptDigitAt(const std::string& text, std::size_t pos) const = 0;

    // Bytes taken by the character at pos: 2 for a lead byte that has a byte after it,
    // else 1 (a lone lead byte at the end counts as one character of its own).
    std::size_t CharLength(const std::string& text, std::size_t pos) const;
    // The longest prefix of at most maxBytes bytes that does not split a character.
    std::string CutToBytes(const std::string& text, std::size_t maxBytes) const;

    // Searches by whole characters: a trail byte never matches. Each gives the byte position
    // where the character found starts, or std::string::npos.
    std::size_t FindFirst(const std::string& text, char ch) const;
    std::size_t FindLast(const std::string& text, char ch) const;
    // The first character of the text that is also a character of the set.
    std::size_t FindFirstOf(const std::string& text, const std::string& set) const;

private:
    bool SetHasChar(const std::string& set, const std::string& text, std::size_t pos,
                    std::size_t len) const;
};

} // namespace paths
