#include "paths/win/WinFileSystem.h"
#include <windows.h>
#include "framework/Handle.h"

namespace paths {

// The values that the checks' interface restates from the system.
static_assert(kInvalidAttributes == INVALID_FILE_ATTRIBUTES, "no attributes");
static_assert(kAttrReadOnly == FILE_ATTRIBUTE_READONLY && kAttrHidden == FILE_ATTRIBUTE_HIDDEN &&
                  kAttrSystem == FILE_ATTRIBUTE_SYSTEM &&
                  kAttrDirectory == FILE_ATTRIBUTE_DIRECTORY &&
                  kAttrTemporary == FILE_ATTRIBUTE_TEMPORARY,
              "attribute bits");
static_assert(kDriveUnknown == DRIVE_UNKNOWN, "drive type");
static_assert(kMaxPathBytes == MAX_PATH - 1, "the longest path of the ANSI functions");

std::uint32_t WinFileSystem::AttributesOf(const std::string& path) const {
    return ::GetFileAttributesA(path.c_str());
}

unsigned WinFileSystem::DriveTypeOf(const std::string& path) const {
    return ::GetDriveTypeA(path.c_str());
}

bool WinFileSystem::CreateEmptyFile(const std::string& path) const {
    // Only where none is: another PC may have made it since it was looked for, and its content
    // must stay.
    const fw::OwnedFile file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file)
        return true;
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
        return false;
    // Made meanwhile by someone else; the system answers the same for a folder of that name.
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace paths
