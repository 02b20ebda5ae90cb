#include "framework/RichEdit.h"
#include "framework/SystemLibrary.h"

namespace fw {

bool InitRichEdit() {
    // Kept loaded until the process ends: its window class must outlive every text area.
    static HMODULE module = LoadSystemLibrary("riched20.dll").Release();
    return module != nullptr;
}

} // namespace fw
