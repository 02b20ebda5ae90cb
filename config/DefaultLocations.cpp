/*
 * Joins the looked-up folder and a fixed tail by plain concatenation; neither function checks that
 * the resulting path exists.
 */
#include "config/DefaultLocations.h"
#include "paths/PathChecks.h"

namespace config {

std::string GetDefaultJournalDir(const FolderLookup& folders) {
    return folders.GetFolderPath(kAppDataFolderId) + "\\KAPLO!\\Fax";
}

std::string GetDefaultAddressBook(const FolderLookup& folders) {
    return folders.GetFolderPath(kAppDataFolderId) + "\\" + paths::kBookFileName;
}

} // namespace config
