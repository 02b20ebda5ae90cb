#include "paths/Trim.h"

namespace paths {

namespace {

// All of these lie below 0x40, where no trail byte of a double-byte code page does, so
// testing bytes never splits a character.
bool IsTrimSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::string Trim(const std::string& text) {
    std::string::size_type begin = 0;
    std::string::size_type end = text.size();
    while (begin < end && IsTrimSpace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && IsTrimSpace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

} // namespace paths
