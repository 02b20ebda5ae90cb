#pragma once
#include <cstddef>
#include <string>
#include "paths/CodePage.h"

// The texts of the file chooser and the folder browser that need no window.
namespace pickers {

// The text unchanged when it has at most 35 bytes; else its longest start of at most 35 bytes
// that splits no character, and "...".
std::string ShortenForStatus(const std::string& text, const paths::CodePage& cp);

// The folder of a chosen file with its final backslash (X:\Daten\Adr.dbf gives X:\Daten\);
// empty when the path ends with its last backslash or has none.
std::string FolderOf(const std::string& path, const paths::CodePage& cp);

// A filter of the form "description|pattern|...||" as the system's file dialog reads it:
// every bar that is a character of its own becomes a zero, and one zero more follows, so that
// a filter without its closing bars still ends the list.
std::string FilterForSystem(const std::string& filter, const paths::CodePage& cp);

// The initial file name for a name buffer of bufferSize bytes, its terminating zero
// included: the whole name when it fits, else the empty text, so that the buffer is never
// overrun and never holds part of a name.
std::string InitialNameFor(const std::string& name, std::size_t bufferSize);

} // namespace pickers
