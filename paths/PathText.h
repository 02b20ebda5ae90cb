#pragma once
#include <string>
#include "paths/CodePage.h"

// Path texts taken apart by whole characters of the code page. Only the backslash separates;
// lengths count bytes. None of these reads the file system or changes its input.
namespace paths {

// The text after the last backslash; empty when there is none or the text ends with one.
std::string GetNamePart(const std::string& path, const CodePage& cp);
// The text before the last backslash; the whole text when there is none.
std::string GetDirPart(const std::string& path, const CodePage& cp);
// The text after the last full stop anywhere in the path; empty when there is none.
std::string GetExtPart(const std::string& path, const CodePage& cp);
// The directory ready for a backslash and a file name: one trailing backslash dropped from a
// text longer than 3 bytes (so a root "X:\" keeps it), and a bare drive upper-cased ("x:"
// gives "X:").
std::string NormalizeDir(const std::string& dir, const CodePage& cp);
// The drive letter and colon upper-cased when the text starts with them, else empty.
std::string GetDrivePart(const std::string& path, const CodePage& cp);
// The path as the system reads its last name: a final "\." names what stands before it, the
// full stops and blanks that end the last name go, and a last name of full stops and blanks
// only names the folder it stands in; ".." stays, as does what names no folder of its own
// (a relative "..." or "N:.").
std::string AsTheSystemReads(const std::string& path, const CodePage& cp);
// True when the system opens a device for the path, whatever folder it names: a last name
// CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$ or CONOUT$ in any case, with any
// extension and with blanks before it. The path is taken as the system reads it.
bool NamesDevice(const std::string& path, const CodePage& cp);

// True when no character of the set occurs in the text. pathSet is the list of characters
// refused anywhere in a path, nameSet the list refused in a single name.
bool HasValidPathChars(const std::string& text, const std::string& pathSet, const CodePage& cp);
bool HasValidNameChars(const std::string& text, const std::string& nameSet, const CodePage& cp);

} // namespace paths
