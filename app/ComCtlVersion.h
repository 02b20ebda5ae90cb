#pragma once
#include <windows.h>
#include <shlwapi.h>

namespace app {

constexpr DWORD kComCtlVersionUnknown = 0xFFFFFFFF;

using DllGetVersionFn = HRESULT(CALLBACK*)(DLLVERSIONINFO*);

// The DllGetVersion of the COMCTL32.DLL loaded in this process; nullptr when the library is not
// loaded (it is never loaded for this) or exports none.
DllGetVersionFn LoadedComCtlVersionQuery();

// The version the query answers: major version in the high 16 bits, minor in the low 16 bits;
// kComCtlVersionUnknown without a query or when it fails.
DWORD ComCtlVersionOf(DllGetVersionFn query);

// The version, remembered once determined; an undetermined one is asked for again on the next
// call.
class ComCtlVersionCache {
public:
    DWORD Get(DllGetVersionFn query);

private:
    DWORD m_dwValue = kComCtlVersionUnknown;
};

} // namespace app
