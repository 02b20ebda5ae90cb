/*
 * Answers the questions of the path checks with one Win32 call each; creating a file takes two
 * steps, as CreateNewFile yields an error code and LeavesFile turns it into yes or no.
 */
#include "paths/win/WinFileSystem.h"
#include <windows.h>
#include "framework/Handle.h"

namespace paths {

unsigned long CreateNewFile(const std::string& path) {
    fw::OwnedFile file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    // The result is worked out before the handle closes, so closing cannot change the error code.
    return file ? ERROR_SUCCESS : ::GetLastError();
}

bool LeavesFile(unsigned long error) {
    return error == ERROR_SUCCESS || error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

std::uint32_t WinFileSystem::AttributesOf(const std::string& path) const {
    return ::GetFileAttributesA(path.c_str());
}

unsigned WinFileSystem::DriveTypeOf(const std::string& path) const {
    return ::GetDriveTypeA(path.c_str());
}

bool WinFileSystem::CreateEmptyFile(const std::string& path) const {
    return LeavesFile(CreateNewFile(path));
}

} // namespace paths
