#include "config/win/ShellFolderLookup.h"
#include <shlobj.h>
#include <cstring>
#include "framework/SystemLibrary.h"

namespace config {

namespace {

using GetFolderPathFunction = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPSTR);

static_assert(kAppDataFolderId == (CSIDL_APPDATA | CSIDL_FLAG_CREATE),
              "the application-data folder, made when missing");

GetFolderPathFunction FindGetFolderPath(const fw::OwnedModule& library) {
    // Through the generic function type, which converts to any other without a warning.
    auto generic = reinterpret_cast<void (*)()>(GetProcAddress(library.Get(), "SHGetFolderPathA"));
    return reinterpret_cast<GetFolderPathFunction>(generic);
}

} // namespace

std::string ShellFolderLookup::GetFolderPath(int folderId) const {
    std::string result;
    fw::OwnedModule library = fw::LoadSystemLibrary("Shell32.dll");
    if (!library)
        return result;
    GetFolderPathFunction function = FindGetFolderPath(library);
    if (function == nullptr) {
        // Older systems have the function only in the redistributable ShFolder.dll.
        library = fw::LoadSystemLibrary("ShFolder.dll");
        if (!library)
            return result;
        function = FindGetFolderPath(library);
    }
    if (function != nullptr) {
        char buffer[MAX_PATH] = {};
        if (SUCCEEDED(function(nullptr, folderId, nullptr, 0, buffer)))
            result.assign(buffer, strnlen(buffer, sizeof buffer));
    }
    return result;
}

} // namespace config
