#pragma once
#include <string>
#include "paths/CheckServices.h"

// The rules a journal directory and an address book file must meet before the wizard moves on.
// Each refusal shows one message; every correction of the entry is asked for first.
namespace paths {

// The extension of an address book and the file name given to one placed in a directory.
constexpr const char* kBookExt = ".dbf";
constexpr const char* kBookFileName = "KaploAdr.dbf";

// What a bare drive ("n:") names to a check: its root, where the check makes that of it (the
// address book in a folder), or the drive's current folder, which differs from PC to PC.
enum class BareDrive { Root, CurrentFolder };

// True when the entry is reached through a drive letter, or the drive type is unknown.
bool DriveRuleHolds(const std::string& entry, const FileSystem& files, const CodePage& cp,
                    BareDrive bareDrive);

// The character rules of the two entries, with the two sets as loaded for this check.
bool CheckJournalChars(const std::string& entry, const std::string& pathSet,
                       const std::string& nameSet, const CodePage& cp);
bool CheckAddressBookChars(const std::string& entry, const std::string& pathSet,
                           const std::string& nameSet, const CodePage& cp);

// Accepts or refuses the trimmed entry of the page on show. On acceptance the page holds the
// path to use, which may be a completion of the entry; on refusal it keeps the entry. The
// address book placed in a directory the user named is made there, empty, when it is missing.
bool CheckJournalDir(const std::string& entry, EntryPage& page, const CheckServices& services);
bool CheckAddressBook(const std::string& entry, EntryPage& page, const CheckServices& services);

} // namespace paths
