#pragma once
#include "framework/Handle.h"

namespace fw {

// Loads a library of the system by its file name from the system folder only, never from
// the program's folder or the current one, where a file of that name could be planted.
OwnedModule LoadSystemLibrary(const char* fileName);

// The same library loaded once and kept until the process ends (window classes and
// functions of it may be used at any time); nullptr when it cannot be loaded. For the
// user-interface thread.
HMODULE KeptSystemLibrary(const char* fileName);

// A function of a kept system library, or nullptr. A library that only some actions need is
// reached this way rather than imported, so that a start does not pay for loading it.
template <class Function> Function SystemFunction(const char* fileName, const char* name) {
    HMODULE library = KeptSystemLibrary(fileName);
    if (library == nullptr)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

} // namespace fw
