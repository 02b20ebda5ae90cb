#pragma once
#include <cstdint>

// Little-endian fields of the file and registry formats, read and written byte by byte so
// that the host's own byte order never matters.
namespace base {

inline std::uint16_t GetLe16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

inline std::uint32_t GetLe32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(GetLe16(bytes)) |
           static_cast<std::uint32_t>(GetLe16(bytes + 2)) << 16;
}

inline void PutLe16(std::uint8_t* bytes, std::uint16_t value) {
    bytes[0] = static_cast<std::uint8_t>(value);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutLe32(std::uint8_t* bytes, std::uint32_t value) {
    PutLe16(bytes, static_cast<std::uint16_t>(value));
    PutLe16(bytes + 2, static_cast<std::uint16_t>(value >> 16));
}

} // namespace base
