/*
 * Copies bytes out of a memory block at a position that Seek sets unchecked and Read advances.
 */
#include "dib/ByteSource.h"

#include <algorithm>
#include <cstring>

namespace dib {

bool MemorySource::Seek(std::uint64_t position) {
    m_position = position;
    return true;
}

std::size_t MemorySource::Read(void* buffer, std::size_t count) {
    // Also keeps the unsigned subtraction below from wrapping after a seek past the end.
    if (m_position >= m_size)
        return 0;
    const std::size_t n = std::min<std::uint64_t>(count, m_size - m_position);
    if (n != 0)
        std::memcpy(buffer, m_data + m_position, n);
    m_position += n;
    return n;
}

} // namespace dib
