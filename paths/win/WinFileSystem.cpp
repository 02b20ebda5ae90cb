#include "paths/win/WinFileSystem.h"
#include <windows.h>

namespace paths {

std::uint32_t WinFileSystem::AttributesOf(const std::string& path) const {
    return ::GetFileAttributesA(path.c_str());
}

unsigned WinFileSystem::DriveTypeOf(const std::string& path) const {
    return ::GetDriveTypeA(path.c_str());
}

} // namespace paths
