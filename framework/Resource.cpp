/*
 * Looks a resource up, loads it and locks it in place; a step that fails gives an empty result,
 * and no bytes are copied.
 */
#include "framework/Resource.h"
#include "framework/WinApp.h"

namespace fw {

ResourceData FindResourceData(UINT id, LPCSTR type) {
    HMODULE module = GetResourceHandle();
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    if (found == nullptr)
        return {};
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        return {};
    return {bytes, SizeofResource(module, found)};
}

} // namespace fw
