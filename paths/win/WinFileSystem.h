#pragma once
#include "paths/FileSystem.h"

namespace paths {

// The file system as Windows reports it, for the checks and the address book page.
class WinFileSystem final : public FileSystem {
public:
    std::uint32_t AttributesOf(const std::string& path) const override;
    unsigned DriveTypeOf(const std::string& path) const override;
    bool CreateEmptyFile(const std::string& path) const override;
    bool MayCreateIn(const std::string& folder) const override;
    bool MayWrite(const std::string& file) const override;
};

} // namespace paths
