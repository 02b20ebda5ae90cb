#pragma once
#include <string>

namespace paths {

// The white space of every trim in the program: blank, tab, line feed, vertical tab,
// form feed and carriage return. All of them lie below 0x40, where no trail byte of a
// double-byte code page does, so testing bytes never splits a character.
bool IsTrimSpace(unsigned char c);

// The text without leading and trailing white space.
std::string Trim(const std::string& text);

} // namespace paths
