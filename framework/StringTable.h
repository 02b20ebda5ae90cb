#pragma once
#include <windows.h>
#include <string>

namespace fw {

// The string-table entry of the id from the program's resources; empty when there is none.
std::string LoadStr(UINT id);
// The same from a given module.
std::string LoadStr(HINSTANCE module, UINT id);

} // namespace fw
