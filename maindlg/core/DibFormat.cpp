/*
 * Converts bitmap headers between little-endian bytes and structs, and derives the palette size,
 * the row length and a bounds check from them. The fields are assembled byte by byte, so neither
 * alignment nor struct padding matters. The readers and the writer take no buffer length: the
 * caller must supply room for a whole header. ToInfoHeader widens the core form, so that
 * PixelDataFits needs to know one form only.
 */
#include "maindlg/core/DibFormat.h"

#include <algorithm>
#include <cstdlib>

namespace dib {

namespace {

std::uint16_t Get16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t Get32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Keeps the sign of the stored value: the bytes FE FF FF FF give -2.
std::int32_t GetSigned32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(Get32(p));
}

void Put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

} // namespace

FileHeader ReadFileHeader(const std::uint8_t* bytes) {
    FileHeader h;
    h.type = Get16(bytes);
    // The fields are packed, so the size sits at offset 2, where a direct 32-bit read would be
    // unaligned.
    h.fileSize = Get32(bytes + 2);
    h.reserved1 = Get16(bytes + 6);
    h.reserved2 = Get16(bytes + 8);
    h.pixelOffset = Get32(bytes + 10);
    return h;
}

InfoHeader ReadInfoHeader(const std::uint8_t* bytes) {
    InfoHeader h;
    h.size = Get32(bytes);
    h.width = GetSigned32(bytes + 4);
    h.height = GetSigned32(bytes + 8);
    h.planes = Get16(bytes + 12);
    h.bitCount = Get16(bytes + 14);
    h.compression = Get32(bytes + 16);
    h.sizeImage = Get32(bytes + 20);
    h.xPelsPerMeter = GetSigned32(bytes + 24);
    h.yPelsPerMeter = GetSigned32(bytes + 28);
    h.clrUsed = Get32(bytes + 32);
    h.clrImportant = Get32(bytes + 36);
    return h;
}

CoreHeader ReadCoreHeader(const std::uint8_t* bytes) {
    CoreHeader h;
    h.size = Get32(bytes);
    h.width = Get16(bytes + 4);
    h.height = Get16(bytes + 6);
    h.planes = Get16(bytes + 8);
    h.bitCount = Get16(bytes + 10);
    return h;
}

void WriteInfoHeader(const InfoHeader& h, std::uint8_t* bytes) {
    Put32(bytes, h.size);
    Put32(bytes + 4, static_cast<std::uint32_t>(h.width));
    Put32(bytes + 8, static_cast<std::uint32_t>(h.height));
    Put16(bytes + 12, h.planes);
    Put16(bytes + 14, h.bitCount);
    Put32(bytes + 16, h.compression);
    Put32(bytes + 20, h.sizeImage);
    Put32(bytes + 24, static_cast<std::uint32_t>(h.xPelsPerMeter));
    Put32(bytes + 28, static_cast<std::uint32_t>(h.yPelsPerMeter));
    Put32(bytes + 32, h.clrUsed);
    Put32(bytes + 36, h.clrImportant);
}

// The fields that the core form lacks, compression and clrUsed among them, are not assigned here
// and keep what InfoHeader starts with.
InfoHeader ToInfoHeader(const CoreHeader& core) {
    InfoHeader h;
    h.size = kInfoHeaderSize;
    h.width = core.width;
    h.height = core.height;
    h.planes = core.planes;
    h.bitCount = core.bitCount;
    return h;
}

namespace {

// At 1, 4 and 8 bits a zero count means the full palette and a larger count is cut to it: at 4
// bits, 0 gives 16, 10 gives 10 and 20 gives 16. Other depths return the header's count without a
// limit.
std::uint32_t DeclaredColors(std::uint16_t bitCount, std::uint32_t clrUsed) {
    std::uint32_t most = 0;
    switch (bitCount) {
    case 1:
        most = 2;
        break;
    case 4:
        most = 16;
        break;
    case 8:
        most = 256;
        break;
    default:
        return clrUsed;
    }
    return clrUsed != 0 ? std::min(clrUsed, most) : most;
}

} // namespace

std::uint32_t NumColors(const InfoHeader& header) {
    return DeclaredColors(header.bitCount, header.clrUsed);
}

std::uint32_t NumColors(const CoreHeader& header) {
    // The core form has no colour count; zero selects the full palette, or no colours at 24 bits.
    return DeclaredColors(header.bitCount, 0);
}

std::uint64_t RowStride(std::uint32_t width, std::uint32_t bitCount) {
    // Rows are padded to whole 32-bit units: 10 pixels at 24 bits are 240 bits, (240 + 31) / 32 is
    // 8, times 4 is 32 bytes. The 64-bit product keeps a large width from wrapping.
    return (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
}

bool PixelDataFits(const InfoHeader& header, std::uint64_t available) {
    // Must come before the cast to unsigned below, which would turn -1 into 4294967295.
    if (header.width < 0)
        return false;
    if (header.compression == kCompressionNone || header.compression == kCompressionBitFields) {
        // With a stride of 32 and 100 bytes available, 100 / 32 allows 3 rows: heights 3 and -3
        // fit, 4 does not. A zero stride needs no bytes and must not reach the division.
        const std::uint64_t stride =
            RowStride(static_cast<std::uint32_t>(header.width), header.bitCount);
        // A top-down picture has a negative height; its rows are as many.
        const auto rows = static_cast<std::uint64_t>(std::llabs(header.height));
        // Divide rather than multiply: stride × rows can exceed 64 bits.
        return stride == 0 || rows <= available / stride;
    }
    // The decoder reads at most the image size; without one, expect at least an
    // end-of-bitmap code.
    return available >= std::max<std::uint64_t>(header.sizeImage, 2);
}

} // namespace dib
