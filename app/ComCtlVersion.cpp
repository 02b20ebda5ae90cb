/*
 * Finds the version query of the loaded COMCTL32.DLL and packs its answer into one DWORD, which
 * the cache keeps.
 */
#include "app/ComCtlVersion.h"

namespace app {

DllGetVersionFn LoadedComCtlVersionQuery() {
    HMODULE module = GetModuleHandleA("COMCTL32.DLL");
    if (module == nullptr)
        return nullptr;
    return reinterpret_cast<DllGetVersionFn>(
        reinterpret_cast<void*>(GetProcAddress(module, "DllGetVersion")));
}

DWORD ComCtlVersionOf(DllGetVersionFn query) {
    if (query == nullptr)
        return kComCtlVersionUnknown;
    DLLVERSIONINFO info = {};
    info.cbSize = sizeof(info);
    if (FAILED(query(&info)))
        return kComCtlVersionUnknown;
    // Version 5.82 gives 0x00050052, so packed versions compare in order as plain numbers.
    return (static_cast<DWORD>(LOWORD(info.dwMajorVersion)) << 16) | LOWORD(info.dwMinorVersion);
}

DWORD ComCtlVersionCache::Get(DllGetVersionFn query) {
    if (m_dwValue == kComCtlVersionUnknown)
        m_dwValue = ComCtlVersionOf(query);
    return m_dwValue;
}

} // namespace app
