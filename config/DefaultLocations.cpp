#include "config/DefaultLocations.h"

namespace config {

std::string GetDefaultJournalDir(const FolderLookup& folders) {
    return folders.GetFolderPath(kAppDataFolderId) + "\\KAPLO!\\Fax";
}

std::string GetDefaultAddressBook(const FolderLookup& folders) {
    return folders.GetFolderPath(kAppDataFolderId) + "\\KaploAdr.dbf";
}

} // namespace config
