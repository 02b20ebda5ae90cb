#include "paths/win/WinFileSystem.h"
#include <windows.h>
#include "framework/Handle.h"

namespace paths {

namespace {

// The system's answers that say a right is missing: any other failure is no sign of one.
bool RefusesTheRight(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT ||
           error == ERROR_NETWORK_ACCESS_DENIED;
}

// The folder's path with one backslash at its end, read by the system's own characters.
std::string WithBackslash(const std::string& folder) {
    const char* start = folder.c_str();
    const char* last = CharPrevA(start, start + folder.size());
    if (!folder.empty() && last == start + folder.size() - 1 && *last == '\\')
        return folder;
    return folder + '\\';
}

} // namespace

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

bool WinFileSystem::MayCreateIn(const std::string& folder) const {
    // A file of a name no other has, made new, hidden and temporary, and gone once closed:
    // another PC sees it for a moment at most, and nothing of the folder's own changes.
    const std::string inFolder = WithBackslash(folder);
    for (int attempt = 0; attempt < 8; ++attempt) {
        char unique[64];
        wsprintfA(unique, "~LanAssist-%lu-%lu-%d.tmp", GetCurrentProcessId(), GetTickCount(),
                  attempt);
        const std::string name = inFolder + unique;
        const fw::OwnedFile file(::CreateFileA(
            name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (file)
            return true;
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return !RefusesTheRight(error);
    }
    // Every name taken: no sign of a missing right.
    return true;
}

bool WinFileSystem::MayWrite(const std::string& file) const {
    // Others keep every kind of access while it is open, and nothing is written.
    const fw::OwnedFile opened(::CreateFileA(
        file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return opened || !RefusesTheRight(::GetLastError());
}

} // namespace paths
