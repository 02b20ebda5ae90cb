#pragma once
#include <string>
#include "config/DefaultLocations.h"

namespace config {

// The folder lookup of the running system: SHGetFolderPathA, taken from Shell32.dll or else
// from ShFolder.dll.
class ShellFolderLookup : public FolderLookup {
public:
    // The path of a shell special folder; empty text on any failure.
    std::string GetFolderPath(int folderId) const override;
};

} // namespace config
