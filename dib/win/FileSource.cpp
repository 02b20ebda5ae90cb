#include "dib/win/FileSource.h"
#include <algorithm>

namespace dib {

std::uint64_t FileSource::GetPosition() {
    LARGE_INTEGER zero = {};
    LARGE_INTEGER position = {};
    if (!SetFilePointerEx(m_file.Get(), zero, &position, FILE_CURRENT))
        return 0;
    return static_cast<std::uint64_t>(position.QuadPart);
}

bool FileSource::Seek(std::uint64_t position) {
    if (position > static_cast<std::uint64_t>(INT64_MAX))
        return false;
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(position);
    return SetFilePointerEx(m_file.Get(), to, nullptr, FILE_BEGIN) != 0;
}

std::size_t FileSource::Read(void* buffer, std::size_t count) {
    // ReadFile takes a DWORD count and may deliver less than asked.
    std::size_t total = 0;
    while (total < count) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - total, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(m_file.Get(), static_cast<char*>(buffer) + total, chunk, &got, nullptr) ||
            got == 0)
            break;
        total += got;
    }
    return total;
}

} // namespace dib
