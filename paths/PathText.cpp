#include "paths/PathText.h"

namespace paths {

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string After(const std::string& text, std::size_t pos) {
    return pos == std::string::npos ? std::string() : text.substr(pos + 1);
}

// Where the last name starts: after the last backslash, or after the drive of "N:name".
std::size_t LastNameStart(const std::string& path, const CodePage& cp) {
    const std::size_t backslash = cp.FindLast(path, '\\');
    if (backslash != std::string::npos)
        return backslash + 1;
    return GetDrivePart(path, cp).empty() ? 0 : 2;
}

// The end of the last character from start on that is neither a full stop nor a blank, start
// when there is none; a two-byte character is neither, whatever its trail byte.
std::size_t EndWithoutDotsAndBlanks(const std::string& path, std::size_t start,
                                    const CodePage& cp) {
    std::size_t end = start;
    for (std::size_t pos = start; pos < path.size();) {
        const std::size_t length = cp.CharLength(path, pos);
        if (length != 1 || (path[pos] != '.' && path[pos] != ' '))
            end = pos + length;
        pos += length;
    }
    return end;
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

std::string AsTheSystemReads(const std::string& path, const CodePage& cp) {
    std::string read = path;
    for (;;) {
        const std::size_t start = LastNameStart(read, cp);
        const std::string last = read.substr(start);
        const bool afterBackslash = start > 0 && read[start - 1] == '\\';
        if (last.empty() || last == "..")
            return read;
        if (last == "." && afterBackslash) {
            // What stands before it; a root keeps its backslash, or "N:" would name the
            // drive's current folder.
            const std::string before = read.substr(0, start - 1);
            if (before.empty() || (before.size() == 2 && !GetDrivePart(before, cp).empty()))
                return read.substr(0, start);
            read = before;
            continue;
        }
        const std::size_t end = EndWithoutDotsAndBlanks(read, start, cp);
        if (end > start)
            return read.substr(0, end);
        // Only full stops and blanks: the folder the name stands in, if it has one.
        if (!afterBackslash)
            return read;
        read = read.substr(0, start) + ".";
    }
}

bool NamesDevice(const std::string& path, const CodePage& cp) {
    const std::string read = AsTheSystemReads(path, cp);
    std::string base = read.substr(LastNameStart(read, cp));
    // The system looks only at the name before its extension (or a colon), without the
    // blanks that end it.
    base = base.substr(0, cp.FindFirstOf(base, ".:"));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    base = cp.ToUpper(base);
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* device : kDevices) {
        if (base == device)
            return true;
    }
    if (base.size() < 4 || (base.compare(0, 3, "COM") != 0 && base.compare(0, 3, "LPT") != 0))
        return false;
    // COM1 to COM9, and the superscripts COM¹ to COM³ that Windows takes as the same ports
    // (Wine does not): a name read as a port on one PC of the network is none on any.
    if (base.size() == 4 && base[3] >= '1' && base[3] <= '9')
        return true;
    return cp.CharLength(base, 3) == base.size() - 3 && cp.SuperscriptDigitAt(base, 3) != 0;
}

bool HasValidPathChars(const std::string& text, const std::string& pathSet, const CodePage& cp) {
    return cp.FindFirstOf(text, pathSet) == std::string::npos;
}

bool HasValidNameChars(const std::string& text, const std::string& nameSet, const CodePage& cp) {
    return cp.FindFirstOf(text, nameSet) == std::string::npos;
}

} // namespace paths
