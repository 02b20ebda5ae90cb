/*
 * Asks the COMCTL32.DLL already loaded in the process for its version and packs it into one DWORD.
 * The cache goes back to its source until a query succeeds, then answers from memory.
 */
#include "app/ComCtlVersion.h"

namespace app {

namespace {

constexpr const char* kComCtlLibrary = "COMCTL32.DLL";

DWORD QueryComCtlVersion(const ComCtlVersionSource& source) {
    DllGetVersionFn getVersion = source.GetDllGetVersion();
    if (getVersion == nullptr)
        return kComCtlVersionUnknown;
    DLLVERSIONINFO info = {};
    // DllGetVersion reads the structure's size from this field, so it must be set before the call.
    info.cbSize = sizeof(info);
    if (FAILED(getVersion(&info)))
        return kComCtlVersionUnknown;
    // Version 5.81 gives 0x00050051; LOWORD keeps a large minor number out of the major half.
    return (static_cast<DWORD>(LOWORD(info.dwMajorVersion)) << 16) | LOWORD(info.dwMinorVersion);
}

} // namespace

bool SystemComCtlVersionSource::IsLoaded() const {
    return GetModuleHandleA(kComCtlLibrary) != nullptr;
}

DllGetVersionFn SystemComCtlVersionSource::GetDllGetVersion() const {
    HMODULE module = GetModuleHandleA(kComCtlLibrary);
    if (module == nullptr)
        return nullptr;
    return reinterpret_cast<DllGetVersionFn>(
        reinterpret_cast<void*>(GetProcAddress(module, "DllGetVersion")));
}

DWORD ComCtlVersionCache::Get(const ComCtlVersionSource& source) {
    if (m_value != kComCtlVersionUnknown)
        return m_value;
    if (!source.IsLoaded())
        return kComCtlVersionUnknown;
    m_value = QueryComCtlVersion(source);
    return m_value;
}

} // namespace app
