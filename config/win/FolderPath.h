#pragma once
#include <string>
#include "config/DefaultLocations.h"

namespace config {

// The path of a shell special folder through SHGetFolderPathA, taken from Shell32.dll or else
// from ShFolder.dll; empty text on any failure.
std::string GetFolderPath(int folderId);

// The folder lookup of the running system.
class ShellFolderLookup : public FolderLookup {
public:
    std::string GetFolderPath(int folderId) const override {
        return config::GetFolderPath(folderId);
    }
};

} // namespace config
