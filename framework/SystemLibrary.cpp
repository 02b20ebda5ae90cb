#include "framework/SystemLibrary.h"
#include <string>

namespace fw {

OwnedModule LoadSystemLibrary(const char* fileName) {
    char folder[MAX_PATH] = {};
    UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return OwnedModule();
    std::string path(folder, length);
    if (path.back() != '\\')
        path += '\\';
    path += fileName;
    // The full path already names the file; the flag keeps its own imports in the system
    // folder too.
    return OwnedModule(LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

} // namespace fw
