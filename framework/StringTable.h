#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace fw {

// The string-table entry of the id from the program's resources; empty when there is none.
std::string LoadStr(UINT id);

// The format with its numbered inserts ("%1!4s!") replaced by the texts, as the system's
// message formatting does; false, leaving result alone, when the system cannot format it.
// The format must name no insert beyond those given.
bool FormatStr(const std::string& format, const std::vector<std::string>& inserts,
               std::string& result);

} // namespace fw
