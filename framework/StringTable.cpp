/*
 * Reads texts from the string table and fills numbered inserts into a format through the system,
 * reporting failure as an empty string or false.
 */
#include "framework/StringTable.h"
#include "framework/WinApp.h"
#include <vector>

namespace fw {

std::string LoadStr(UINT id) {
    HINSTANCE module = GetResourceHandle();
    // LoadStringA cuts to the buffer silently; a result that fills the buffer may be cut, so grow.
    for (int size = 256; size <= 65536; size *= 4) {
        std::vector<char> buffer(static_cast<size_t>(size));
        int n = LoadStringA(module, id, buffer.data(), size);
        if (n <= 0)
            return std::string();
        // A cut text has size - 1 characters, so 255 in the first buffer means another try with
        // 1024.
        if (n < size - 1)
            return std::string(buffer.data(), static_cast<size_t>(n));
    }
    return std::string();
}

bool FormatStr(const std::string& format, const std::vector<std::string>& inserts,
               std::string& result) {
    std::vector<DWORD_PTR> arguments;
    arguments.reserve(inserts.size());
    // Only pointers are stored, so the inserts must stay unchanged until the formatting call
    // returns.
    for (const std::string& insert : inserts)
        arguments.push_back(reinterpret_cast<DWORD_PTR>(insert.c_str()));
    char* buffer = nullptr;
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY |
                                 FORMAT_MESSAGE_ALLOCATE_BUFFER,
                             format.c_str(), 0, 0, reinterpret_cast<LPSTR>(&buffer), 0,
                             reinterpret_cast<va_list*>(arguments.data()));
    if (buffer == nullptr)
        return false;
    if (n != 0)
        result.assign(buffer, n);
    LocalFree(buffer);
    // A format that yields no text also gives zero and so counts as failure.
    return n != 0;
}

} // namespace fw
