#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

namespace art {

// Little-endian fields of the file formats the art tools write.
inline void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void Put32(std::vector<std::uint8_t>& out, unsigned v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Writes the bytes to the path; false, with the reason on stderr, when that fails.
inline bool WriteFile(const char* path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* out = std::fopen(path, "wb");
    bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (out && std::fclose(out) != 0)
        written = false;
    if (!written)
        std::perror(path);
    return written;
}

} // namespace art
