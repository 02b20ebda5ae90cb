#pragma once

// The two character sets as the string table holds them (IDS_NAME_SET and IDS_PATH_SET), for
// the tests and the fuzz target; the program itself loads them from the string table.
namespace testing_support {

constexpr const char* kNameSetText = "\\/:*?\"<>|";
constexpr const char* kPathSetText = "/*?\"<>|";

} // namespace testing_support
