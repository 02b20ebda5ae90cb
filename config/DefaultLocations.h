#pragma once
#include <string>

namespace config {

// The per-user application-data folder, created by the shell when missing (CSIDL_APPDATA with
// CSIDL_FLAG_CREATE).
constexpr int kAppDataFolderId = 0x801A;

// Finds a special folder by its shell id; empty text when it cannot be found.
class FolderLookup {
public:
    virtual ~FolderLookup() = default;
    virtual std::string GetFolderPath(int folderId) const = 0;
};

// The application-data folder followed by "\KAPLO!\Fax"; looked up anew on each call.
std::string GetDefaultJournalDir(const FolderLookup& folders);
// The application-data folder followed by the address book's default file name.
std::string GetDefaultAddressBook(const FolderLookup& folders);

} // namespace config
