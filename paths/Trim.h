#pragma once
#include <string>

namespace paths {

// The text without leading and trailing white space: blank, tab, line feed, vertical tab,
// form feed and carriage return, the white space of every trim in the program.
std::string Trim(const std::string& text);

} // namespace paths
