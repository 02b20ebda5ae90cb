#pragma once
#include "framework/Handle.h"

namespace fw {

// Loads a library of the system by its file name from the system folder only, never from
// the program's folder or the current one, where a file of that name could be planted.
OwnedModule LoadSystemLibrary(const char* fileName);

} // namespace fw
