#include "framework/StringTable.h"
#include "framework/WinApp.h"
#include <vector>

namespace fw {

std::string LoadStr(HINSTANCE module, UINT id) {
    // LoadStringA cuts to the buffer silently; a result that fills the buffer may be cut, so grow.
    for (int size = 256; size <= 65536; size *= 4) {
        std::vector<char> buffer(static_cast<size_t>(size));
        int n = LoadStringA(module, id, buffer.data(), size);
        if (n <= 0)
            return std::string();
        if (n < size - 1)
            return std::string(buffer.data(), static_cast<size_t>(n));
    }
    return std::string();
}

std::string LoadStr(UINT id) {
    return LoadStr(GetResourceHandle(), id);
}

} // namespace fw
