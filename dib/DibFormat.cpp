/*
 * Translates BMP headers between their byte layout and structs, and works out from them what a
 * loader has to know before it reads further: the number of colours, the place of the colour
 * table, whether the format can be drawn and whether the pixel data is long enough. Core headers
 * are converted to info headers, so the later checks deal with one form. The functions share no
 * state and do not check buffer lengths; the caller must supply a whole header.
 */
#include "dib/DibFormat.h"

#include <algorithm>
#include <cstdlib>

#include "base/ByteOrder.h"

namespace dib {

FileHeader ReadFileHeader(const std::uint8_t* bytes) {
    FileHeader h;
    h.type = base::GetLe16(bytes);
    h.fileSize = base::GetLe32(bytes + 2);
    // Bytes 6 to 9 are the format's reserved fields and are skipped.
    h.pixelOffset = base::GetLe32(bytes + 10);
    return h;
}

InfoHeader ReadInfoHeader(const std::uint8_t* bytes) {
    InfoHeader h;
    h.size = base::GetLe32(bytes);
    h.width = static_cast<std::int32_t>(base::GetLe32(bytes + 4));
    // The cast keeps the sign: stored bytes of 0xFFFFFFF0 become -16, a top-down picture of 16
    // rows.
    h.height = static_cast<std::int32_t>(base::GetLe32(bytes + 8));
    h.planes = base::GetLe16(bytes + 12);
    h.bitCount = base::GetLe16(bytes + 14);
    h.compression = base::GetLe32(bytes + 16);
    h.sizeImage = base::GetLe32(bytes + 20);
    h.xPelsPerMeter = static_cast<std::int32_t>(base::GetLe32(bytes + 24));
    h.yPelsPerMeter = static_cast<std::int32_t>(base::GetLe32(bytes + 28));
    h.clrUsed = base::GetLe32(bytes + 32);
    h.clrImportant = base::GetLe32(bytes + 36);
    return h;
}

CoreHeader ReadCoreHeader(const std::uint8_t* bytes) {
    CoreHeader h;
    h.size = base::GetLe32(bytes);
    h.width = base::GetLe16(bytes + 4);
    h.height = base::GetLe16(bytes + 6);
    h.planes = base::GetLe16(bytes + 8);
    h.bitCount = base::GetLe16(bytes + 10);
    return h;
}

void WriteInfoHeader(const InfoHeader& h, std::uint8_t* bytes) {
    base::PutLe32(bytes, h.size);
    base::PutLe32(bytes + 4, static_cast<std::uint32_t>(h.width));
    base::PutLe32(bytes + 8, static_cast<std::uint32_t>(h.height));
    base::PutLe16(bytes + 12, h.planes);
    base::PutLe16(bytes + 14, h.bitCount);
    base::PutLe32(bytes + 16, h.compression);
    base::PutLe32(bytes + 20, h.sizeImage);
    base::PutLe32(bytes + 24, static_cast<std::uint32_t>(h.xPelsPerMeter));
    base::PutLe32(bytes + 28, static_cast<std::uint32_t>(h.yPelsPerMeter));
    base::PutLe32(bytes + 32, h.clrUsed);
    base::PutLe32(bytes + 36, h.clrImportant);
}

InfoHeader ToInfoHeader(const CoreHeader& core) {
    InfoHeader h;
    h.size = kInfoHeaderSize;
    // Widened from unsigned 16 bits, so a converted picture never has a negative width or height.
    // Compression keeps its default 0, which is kCompressionNone.
    h.width = core.width;
    h.height = core.height;
    h.planes = core.planes;
    h.bitCount = core.bitCount;
    return h;
}

namespace {

// With 8 bits, clrUsed 20 gives 20, while 0 and 300 both give 256. With 24 bits the field is
// returned as it is, so 0 means no table.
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
    // A core header has no colours-used field; 0 selects the full table, 16 entries for 4 bits.
    return DeclaredColors(header.bitCount, 0);
}

std::size_t ColorTableOffset(const InfoHeader& header) {
    return kInfoHeaderSize + (header.compression == kCompressionBitFields ? kBitFieldMasksSize : 0);
}

std::uint32_t ColorTableCapacity(const InfoHeader& header) {
    // Without masks (1064 - 40) / 4 = 256 entries fit; with the 12 mask bytes only 253 do.
    return static_cast<std::uint32_t>((kHeaderBufferSize - ColorTableOffset(header)) /
                                      kColorEntrySize);
}

bool IsDrawableFormat(const InfoHeader& header) {
    switch (header.compression) {
    case kCompressionNone:
        switch (header.bitCount) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            return true;
        default:
            return false;
        }
    // Encoded rows run bottom-up only.
    case kCompressionRle8:
        return header.bitCount == 8 && header.height >= 0;
    case kCompressionRle4:
        return header.bitCount == 4 && header.height >= 0;
    case kCompressionBitFields:
        return header.bitCount == 16 || header.bitCount == 32;
    default:
        return false;
    }
}

std::uint64_t RowStride(std::uint32_t width, std::uint32_t bitCount) {
    // Widened before multiplying, so the product cannot overflow 32 bits. Rounds up to whole
    // 32-bit units: width 5 at 24 bits is 120 bits, (120 + 31) / 32 = 4 units, 16 bytes.
    return (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
}

bool PixelDataFits(const InfoHeader& header, std::uint64_t available) {
    // A negative width would turn into a huge unsigned one in the cast below.
    if (header.width < 0)
        return false;
    if (header.compression == kCompressionNone || header.compression == kCompressionBitFields) {
        // A stride of 16 with 100 bytes available allows 100 / 16 = 6 rows, so heights 6 and -6
        // pass and 7 fails. Width 0 gives stride 0, which must be tested before the division.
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
