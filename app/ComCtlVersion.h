#pragma once
#include <windows.h>
#include <shlwapi.h>

namespace app {

constexpr DWORD kComCtlVersionUnknown = 0xFFFFFFFF;

using DllGetVersionFn = HRESULT(CALLBACK*)(DLLVERSIONINFO*);

// Where the common-controls version comes from: the library already loaded in the process
// and its exported DllGetVersion. Tests put in their own source, since Wine always answers 5.81.
class ComCtlVersionSource {
public:
    virtual ~ComCtlVersionSource() = default;
    // False when the library is not loaded in the process (it is never loaded for this).
    virtual bool IsLoaded() const = 0;
    // The library's DllGetVersion, or nullptr when it exports none.
    virtual DllGetVersionFn GetDllGetVersion() const = 0;
};

// The loaded COMCTL32.DLL of this process.
class SystemComCtlVersionSource : public ComCtlVersionSource {
public:
    bool IsLoaded() const override;
    DllGetVersionFn GetDllGetVersion() const override;
};

// The version as the source answers it: major version in the high 16 bits, minor in the low
// 16 bits, kComCtlVersionUnknown when undetermined. A determined version is remembered; an
// undetermined one is asked for again on the next call.
class ComCtlVersionCache {
public:
    DWORD Get(const ComCtlVersionSource& source);

private:
    DWORD m_value = kComCtlVersionUnknown;
};

} // namespace app
