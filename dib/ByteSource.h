#pragma once
#include <cstddef>
#include <cstdint>

namespace dib {

// A readable, seekable stream of bytes, as an open file offers it: a picture reads
// its BMP file through this, from disk on Windows and from memory elsewhere.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The current position, in bytes from the start.
    virtual std::uint64_t GetPosition() = 0;
    // Moves to an absolute position; a position past the end is allowed, reads there
    // deliver nothing.
    virtual bool Seek(std::uint64_t position) = 0;
    // Reads up to count bytes and returns how many were delivered.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
};

// Bytes in memory, for resources and tests; the bytes stay owned by the caller.
class MemorySource : public ByteSource {
public:
    MemorySource(const std::uint8_t* data, std::size_t size) : m_pData(data), m_nSize(size) {}
    std::uint64_t GetPosition() override { return m_nPosition; }
    bool Seek(std::uint64_t position) override;
    std::size_t Read(void* buffer, std::size_t count) override;

private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::uint64_t m_nPosition = 0;
};

} // namespace dib
