#pragma once
#include "paths/FileSystem.h"

namespace paths {

// Makes an empty file, only where none is: another PC may have made it since it was looked
// for, and its content must stay. Answers the system's error code (ERROR_SUCCESS when made).
unsigned long CreateNewFile(const std::string& path);
// True when that answer for the path leaves a file to use: made now, or a file there already
// (a folder of that name is none).
bool LeavesFile(const std::string& path, unsigned long error);

// The file system as Windows reports it for the checks.
class WinFileSystem final : public FileSystem {
public:
    std::uint32_t AttributesOf(const std::string& path) const override;
    unsigned DriveTypeOf(const std::string& path) const override;
    bool CreateEmptyFile(const std::string& path) const override;
};

} // namespace paths
