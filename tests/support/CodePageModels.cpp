/*
 * Answers the questions of paths::CodePage from fixed byte ranges, so the results do not depend on
 * the system's locale. One model takes every byte as a character, the other steps over two-byte
 * characters. Both are stateless, and callers reach them only through the two accessors at the
 * end.
 */
#include "support/CodePageModels.h"
#include <string>

namespace testing_support {

namespace {

class CodePage1252Model : public paths::CodePage {
public:
    unsigned Id() const override { return 1252; }
    bool IsLeadByte(unsigned char) const override { return false; }
    std::string ToUpper(const std::string& text) const override {
        std::string out = text;
        for (char& ch : out)
            ch = static_cast<char>(Upper(static_cast<unsigned char>(ch)));
        return out;
    }

    unsigned SuperscriptDigitAt(const std::string& text, std::size_t pos) const override {
        // The cast matters where plain char is signed: 0xB2 would otherwise compare as -78 and
        // match no case.
        switch (static_cast<unsigned char>(text[pos])) {
        case 0xB9:
            return 1;
        case 0xB2:
            return 2;
        case 0xB3:
            return 3;
        default:
            return 0;
        }
    }

private:
    static unsigned char Upper(unsigned char c) {
        if (c >= 'a' && c <= 'z')
            return static_cast<unsigned char>(c - 0x20);
        // 0xE4 becomes 0xC4. Without the exclusion 0xF7 would turn into 0xD7, the multiplication
        // sign; 0xDF lies below the range and stays as it is.
        if (c >= 0xE0 && c <= 0xFE && c != 0xF7) // à..þ without the division sign
            return static_cast<unsigned char>(c - 0x20);
        switch (c) {
        case 0x9A:
            return 0x8A; // š
        case 0x9C:
            return 0x8C; // œ
        case 0x9E:
            return 0x8E; // ž
        case 0xFF:
            return 0x9F; // ÿ
        default:
            return c;
        }
    }
};

class CodePage932Model : public paths::CodePage {
public:
    unsigned Id() const override { return 932; }
    bool IsLeadByte(unsigned char b) const override {
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    }
    std::string ToUpper(const std::string& text) const override {
        std::string out = text;
        // Walks by character, not by byte: the trail byte of 83 61 equals 'a', and raising it to
        // 'A' would make a different character.
        for (std::size_t pos = 0; pos < out.size();) {
            std::size_t len = CharLength(out, pos);
            unsigned char first = static_cast<unsigned char>(out[pos]);
            if (len == 1) {
                if (first >= 'a' && first <= 'z')
                    out[pos] = static_cast<char>(first - 0x20);
            } else {
                unsigned char second = static_cast<unsigned char>(out[pos + 1]);
                // Full-width a..z (82 81..82 9A) become full-width A..Z (82 60..82 79).
                if (first == 0x82 && second >= 0x81 && second <= 0x9A)
                    out[pos + 1] = static_cast<char>(second - 0x21);
            }
            pos += len;
        }
        return out;
    }
    // Shift JIS has no superscript digits.
    unsigned SuperscriptDigitAt(const std::string&, std::size_t) const override { return 0; }
};

} // namespace

// The static is built on the first call and lives until the program ends, so a caller may keep the
// reference.
const paths::CodePage& CodePage1252() {
    static const CodePage1252Model model;
    return model;
}

const paths::CodePage& CodePage932() {
    static const CodePage932Model model;
    return model;
}

} // namespace testing_support
