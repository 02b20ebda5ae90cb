#include "paths/PathText.h"

namespace paths {

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string After(const std::string& text, std::size_t pos) {
    return pos == std::string::npos ? std::string() : text.substr(pos + 1);
}

} // namespace

std::string GetNamePart(const std::string& path, const CodePage& cp) {
    return After(path, cp.FindLast(path, '\\'));
}

std::string GetDirPart(const std::string& path, const CodePage& cp) {
    std::size_t pos = cp.FindLast(path, '\\');
    return pos == std::string::npos ? path : path.substr(0, pos);
}

std::string GetExtPart(const std::string& path, const CodePage& cp) {
    return After(path, cp.FindLast(path, '.'));
}

std::string NormalizeDir(const std::string& dir, const CodePage& cp) {
    std::string out = dir;
    if (out.size() > 3 && cp.FindLast(out, '\\') == out.size() - 1)
        out.pop_back();
    if (out.size() == 2 && IsAsciiLetter(out[0]) && out[1] == ':')
        return cp.ToUpper(out);
    return out;
}

std::string GetDrivePart(const std::string& path, const CodePage& cp) {
    // Only A to Z name a drive: a letter of the code page that upper-cases into that range
    // (as some do outside 1252) is still no drive letter.
    if (path.empty() || !IsAsciiLetter(path[0]) || cp.FindFirst(path, ':') != 1)
        return std::string();
    return cp.ToUpper(path.substr(0, 2));
}

std::string DropTrailingDotsAndBlanks(const std::string& path, const CodePage& cp) {
    // The last name starts after the last backslash, or after the drive of "N:name".
    std::size_t start = cp.FindLast(path, '\\');
    if (start != std::string::npos)
        ++start;
    else
        start = GetDrivePart(path, cp).empty() ? 0 : 2;
    // The end of the last character that is neither a full stop nor a blank; a two-byte
    // character is neither, whatever its trail byte.
    std::size_t end = std::string::npos;
    for (std::size_t pos = start; pos < path.size();) {
        const std::size_t length = cp.CharLength(path, pos);
        if (length != 1 || (path[pos] != '.' && path[pos] != ' '))
            end = pos + length;
        pos += length;
    }
    return end == std::string::npos ? path : path.substr(0, end);
}

bool HasValidPathChars(const std::string& text, const std::string& pathSet, const CodePage& cp) {
    return cp.FindFirstOf(text, pathSet) == std::string::npos;
}

bool HasValidNameChars(const std::string& text, const std::string& nameSet, const CodePage& cp) {
    return cp.FindFirstOf(text, nameSet) == std::string::npos;
}

} // namespace paths
