#include "dib/ByteSource.h"

#include <algorithm>
#include <cstring>

namespace dib {

bool MemorySource::Seek(std::uint64_t position) {
    m_nPosition = position;
    return true;
}

std::size_t MemorySource::Read(void* buffer, std::size_t count) {
    if (m_nPosition >= m_nSize)
        return 0;
    const std::size_t n = std::min<std::uint64_t>(count, m_nSize - m_nPosition);
    if (n != 0)
        std::memcpy(buffer, m_pData + m_nPosition, n);
    m_nPosition += n;
    return n;
}

} // namespace dib
