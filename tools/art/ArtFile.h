#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>
#include "base/ByteOrder.h"

namespace art {

// Little-endian fields of the file formats the art tools write, appended to the file's bytes.
inline void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    std::uint8_t bytes[2];
    base::PutLe16(bytes, static_cast<std::uint16_t>(v));
    out.insert(out.end(), bytes, bytes + 2);
}

inline void Put32(std::vector<std::uint8_t>& out, unsigned v) {
    std::uint8_t bytes[4];
    base::PutLe32(bytes, v);
    out.insert(out.end(), bytes, bytes + 4);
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
