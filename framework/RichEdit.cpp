#include "framework/RichEdit.h"
#include "framework/SystemLibrary.h"

namespace fw {

bool InitRichEdit() {
    // Its window class must outlive every text area.
    return KeptSystemLibrary("riched20.dll") != nullptr;
}

} // namespace fw
