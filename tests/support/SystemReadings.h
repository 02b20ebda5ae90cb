#pragma once
#include <string>
#include <vector>

// How the system reads the last name of a path, as the program's model has it: the native test
// holds the model to this table, and the Windows test holds the table to GetFullPathNameA.
namespace testing_support {

struct Reading {
    const char* what;
    // The row is of code page 932; else of 1252.
    bool cp932;
    std::string path;
    // The path as the system reads its last name.
    std::string read;
    // The system opens a device for it.
    bool device;
    // Where Wine reads the path otherwise than Windows: the row is Windows's reading, as its
    // source documents it.
    const char* windowsReading = nullptr;
};

// Microsoft's "Naming Files, Paths, and Namespaces" (learn.microsoft.com): the superscript
// digits are taken as digits in the names of the COM and LPT ports.
constexpr const char kSuperscriptPorts[] = "Naming Files, Paths, and Namespaces";

inline std::vector<Reading> Readings() {
    return {
        {"one final full stop", false, "N:\\KAPLO\\Adressen.dbf.", "N:\\KAPLO\\Adressen.dbf",
         false},
        {"several", false, "N:\\KAPLO\\Adressen...", "N:\\KAPLO\\Adressen", false},
        {"full stops and blanks", false, "N:\\Adr\\Neu. . .", "N:\\Adr\\Neu", false},
        {"a final blank", false, "N:\\Adr\\Neu.dbf ", "N:\\Adr\\Neu.dbf", false},
        {"a folder with a final full stop", false, "N:\\KAPLO\\Journal.", "N:\\KAPLO\\Journal",
         false},
        {"inner full stops stay", false, "N:\\Adr\\a..b", "N:\\Adr\\a..b", false},
        {"nothing to drop", false, "N:\\Adr\\Adressen.dbf", "N:\\Adr\\Adressen.dbf", false},
        {"only the last name", false, "N:\\Fax.\\Adr.", "N:\\Fax.\\Adr", false},
        {"a folder with a final backslash", false, "N:\\Fax.\\", "N:\\Fax.\\", false},
        {"a root", false, "N:\\", "N:\\", false},
        {"no backslash", false, "Adressen.dbf.", "Adressen.dbf", false},
        {"after a drive", false, "N:Adr.", "N:Adr", false},
        // A final "\." names what stands before it, read again.
        {"a file and this folder", false, "N:\\KAPLO\\Adressen.dbf\\.", "N:\\KAPLO\\Adressen.dbf",
         false},
        {"a folder and this folder", false, "N:\\KAPLO\\Buch\\.", "N:\\KAPLO\\Buch", false},
        {"the root and this folder", false, "N:\\.", "N:\\", false},
        {"a full stop before it", false, "N:\\KAPLO\\Buch. \\.", "N:\\KAPLO\\Buch", false},
        {"twice", false, "N:\\KAPLO\\a.\\.\\.", "N:\\KAPLO\\a", false},
        {"a share and this folder", false, "\\\\fileserver\\fax\\.", "\\\\fileserver\\fax", false},
        // Other names of full stops and blanks only name the folder they stand in.
        {"three full stops", false, "N:\\KAPLO\\Buch\\...", "N:\\KAPLO\\Buch", false},
        {"a full stop, a blank and one more", false, "N:\\KAPLO\\Buch\\. .", "N:\\KAPLO\\Buch",
         false},
        {"two full stops and a blank", false, "N:\\KAPLO\\Buch\\.. ", "N:\\KAPLO\\Buch", false},
        {"a blank and two full stops", false, "N:\\KAPLO\\Buch\\ ..", "N:\\KAPLO\\Buch", false},
        {"a blank alone", false, "N:\\KAPLO\\Buch\\ ", "N:\\KAPLO\\Buch", false},
        {"in a folder with a full stop", false, "N:\\KAPLO\\Buch.\\...", "N:\\KAPLO\\Buch", false},
        {"in the root", false, "N:\\...", "N:\\", false},
        // The parent folder, and what names no folder of its own, stay as written.
        {"the parent folder", false, "N:\\KAPLO\\Buch\\..", "N:\\KAPLO\\Buch\\..", false},
        {"the parent of the root", false, "N:\\..", "N:\\..", false},
        {"the parent of a drive's folder", false, "N:..", "N:..", false},
        {"a drive's folder", false, "N:.", "N:.", false},
        {"a bare full stop", false, ".", ".", false},
        {"three bare full stops", false, "...", "...", false},
        {"a bare drive", false, "N:", "N:", false},
        // Device names, in any folder and case, with any extension.
        {"NUL with an extension", false, "N:\\KAPLO\\NUL.dbf", "N:\\KAPLO\\NUL.dbf", true},
        {"NUL", false, "N:\\KAPLO\\NUL", "N:\\KAPLO\\NUL", true},
        {"NUL alone", false, "NUL", "NUL", true},
        {"lower case", false, "nul.txt", "nul.txt", true},
        {"COM1", false, "N:\\COM1.dbf", "N:\\COM1.dbf", true},
        {"COM9", false, "N:\\com9", "N:\\com9", true},
        {"LPT1 and a blank before the extension", false, "N:\\LPT1 .dbf", "N:\\LPT1 .dbf", true},
        {"LPT9 with two extensions", false, "N:\\LPT9.x.y", "N:\\LPT9.x.y", true},
        {"CON", false, "N:\\CON", "N:\\CON", true},
        {"PRN", false, "N:\\prn.dbf", "N:\\prn.dbf", true},
        {"AUX", false, "N:\\aux", "N:\\aux", true},
        {"CONIN$", false, "N:\\CONIN$", "N:\\CONIN$", true},
        {"CONOUT$ with an extension", false, "N:\\CONOUT$.txt", "N:\\CONOUT$.txt", true},
        {"a final full stop", false, "N:\\NUL.", "N:\\NUL", true},
        {"a blank and a full stop", false, "N:\\NUL .", "N:\\NUL", true},
        {"an empty extension", false, "N:\\NUL..dbf", "N:\\NUL..dbf", true},
        {"this folder after it", false, "N:\\NUL.dbf\\.", "N:\\NUL.dbf", true},
        {"a drive's folder", false, "N:NUL", "N:NUL", true},
        {"COM with a superscript one", false, "N:\\COM\xB9.dbf", "N:\\COM\xB9.dbf", true,
         kSuperscriptPorts},
        {"LPT with a superscript two", false, "N:\\LPT\xB2", "N:\\LPT\xB2", true,
         kSuperscriptPorts},
        {"com with a superscript three", false, "N:\\com\xB3 .txt", "N:\\com\xB3 .txt", true,
         kSuperscriptPorts},
        // Names that only look like one.
        {"NULL", false, "N:\\NULL", "N:\\NULL", false},
        {"COM0", false, "N:\\COM0", "N:\\COM0", false},
        {"COM10", false, "N:\\COM10", "N:\\COM10", false},
        {"two superscripts are no port", false, "N:\\COM\xB9\xB9", "N:\\COM\xB9\xB9", false},
        {"the byte of a superscript one in 932", true, "N:\\COM\xB9", "N:\\COM\xB9", false},
        {"a blank first", false, "N:\\ NUL", "N:\\ NUL", false},
        {"a folder NUL", false, "N:\\NUL\\x", "N:\\NUL\\x", false},
        {"the name after the extension", false, "N:\\Adr.NUL", "N:\\Adr.NUL", false},
        {"empty", false, "", "", false},
        // The rule steps by characters: 0x95 0x2E is one character of the model, whose second
        // byte is no full stop, while 1252 reads the same bytes as a letter and one.
        {"a trail byte is no full stop", true, "N:\\Adr\\\x95.", "N:\\Adr\\\x95.", false},
        {"the same bytes in 1252", false, "N:\\Adr\\\x95.", "N:\\Adr\\\x95", false},
        {"after a double-byte character", true, "N:\\\x95\x5C.dbf.", "N:\\\x95\x5C.dbf", false},
        {"a trail backslash is no separator", true, "N:\\a.\x95\x5C.", "N:\\a.\x95\x5C", false},
        {"the same in 1252", false, "N:\\a.\x95\x5C.", "N:\\a.\x95", false},
        {"a trail backslash before this folder", true, "N:\\\x95\x5C\\.", "N:\\\x95\x5C", false},
        {"a double-byte name after NUL", true, "N:\\NUL\x95\x5C", "N:\\NUL\x95\x5C", false},
        {"NUL after a trail backslash", true, "N:\\\x95\x5CNUL", "N:\\\x95\x5CNUL", false},
        {"the same in 1252", false, "N:\\\x95\x5CNUL", "N:\\\x95\x5CNUL", true},
    };
}

} // namespace testing_support
