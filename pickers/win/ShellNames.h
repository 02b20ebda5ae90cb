#pragma once
#include <windows.h>
#include <shlobj.h>
#include <string>

// The names the shell's pickers hold in their own characters, and what of them the ANSI
// program may take: a name is taken only as it is, never as the code page's stand-in for it.
namespace pickers {

// The text in the system's ANSI code page when the code page holds every character of it
// exactly; false (and ansi untouched) when a character would become another one.
bool ToAnsiExactly(const std::wstring& text, std::string& ansi);

// The file-system path of a shell item in full, however long; empty when it has none.
std::wstring FileSystemPathOf(LPCITEMIDLIST item);

} // namespace pickers
