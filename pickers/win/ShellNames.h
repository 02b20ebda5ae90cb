#pragma once
#include <windows.h>
#include <shlobj.h>
#include <cstddef>
#include <string>
#include <vector>
#include "framework/SystemLibrary.h"

// The names the shell's pickers hold in their own characters, and what of them the ANSI
// program may take: a name is taken only as it is, never as the code page's stand-in for it.
namespace pickers {

// A function of the shell, which is loaded when the user first asks for a picker.
template <class Function> Function ShellFunction(const char* name) {
    return fw::SystemFunction<Function>("shell32.dll", name);
}

// A text in the dialogs' own characters, without a terminating zero. (Not std::wstring: the
// library's wide strings would more than double what the pickers add to the program.)
using WideText = std::vector<wchar_t>;

// The text in the system's ANSI code page when the code page holds every character of it
// exactly; false (and ansi untouched) when a character would become another one.
bool ToAnsiExactly(const WideText& text, std::string& ansi);

// The file-system path of a shell item in full, however long; empty when it has none.
WideText FileSystemPathOf(LPCITEMIDLIST item);

} // namespace pickers
