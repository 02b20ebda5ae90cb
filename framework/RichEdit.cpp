#include "framework/RichEdit.h"
#include <windows.h>

namespace fw {

bool InitRichEdit() {
    // Kept loaded until the process ends: its window class must outlive every text area.
    static HMODULE module = LoadLibraryA("riched20.dll");
    return module != nullptr;
}

} // namespace fw
