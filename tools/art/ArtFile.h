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

// The file header and info header of a bottom-up BMP file whose colour table of `colours`
// entries follows at once and whose pixel data of `imageSize` bytes follows the table; the
// header declares `colorsUsed` (0: as many as the bit count allows).
inline std::vector<std::uint8_t> BmpHeaders(unsigned width, unsigned height, unsigned bitCount,
                                            unsigned compression, unsigned imageSize,
                                            unsigned colours, unsigned colorsUsed) {
    const unsigned offset = 14 + 40 + colours * 4;
    std::vector<std::uint8_t> file = {'B', 'M'};
    Put32(file, offset + imageSize);
    Put32(file, 0);
    Put32(file, offset);
    Put32(file, 40);
    Put32(file, width);
    Put32(file, height);
    Put16(file, 1);
    Put16(file, bitCount);
    Put32(file, compression);
    // The system draws no run-length encoded picture without the size of its data.
    Put32(file, imageSize);
    Put32(file, 0);
    Put32(file, 0);
    Put32(file, colorsUsed);
    Put32(file, 0);
    return file;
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
