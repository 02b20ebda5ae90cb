#include "framework/SystemLibrary.h"
#include <map>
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

HMODULE KeptSystemLibrary(const char* fileName) {
    // Never freed: what the process took from a library may outlive any owner here.
    static std::map<std::string, HMODULE> kept;
    const auto found = kept.find(fileName);
    if (found != kept.end())
        return found->second;
    HMODULE library = LoadSystemLibrary(fileName).Release();
    // A library that cannot be loaded now is tried again next time.
    if (library != nullptr)
        kept.emplace(fileName, library);
    return library;
}

} // namespace fw
