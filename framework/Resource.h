#pragma once
#include <windows.h>

namespace fw {

// The bytes of a resource as the module holds them; they stay the module's for its life.
struct ResourceData {
    const void* bytes = nullptr;
    DWORD size = 0;
    explicit operator bool() const { return bytes != nullptr; }
};

// The resource of this id and type in the program's resource module (GetResourceHandle);
// empty when there is none or it cannot be loaded.
ResourceData FindResourceData(UINT id, LPCSTR type);

} // namespace fw
