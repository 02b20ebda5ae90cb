#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace dib {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kMaxColors = 256;
constexpr std::size_t kColorEntrySize = 4;
constexpr std::size_t kCoreColorEntrySize = 3;
// The red, green and blue masks of 4 bytes each that follow a bit-field header.
constexpr std::size_t kBitFieldMasksSize = 12;
// The info header followed by room for the largest colour table.
constexpr std::size_t kHeaderBufferSize = kInfoHeaderSize + kMaxColors * kColorEntrySize;

constexpr std::uint32_t kCompressionNone = 0;
constexpr std::uint32_t kCompressionRle8 = 1;
constexpr std::uint32_t kCompressionRle4 = 2;
constexpr std::uint32_t kCompressionBitFields = 3;

using HeaderBuffer = std::array<std::uint8_t, kHeaderBufferSize>;

// The 14-byte header in front of a BMP file.
struct FileHeader {
    std::uint16_t type = 0;
    std::uint32_t fileSize = 0;
    std::uint32_t pixelOffset = 0;
};

// The 40-byte bitmap info header.
struct InfoHeader {
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};

// The 12-byte core header of old BMP files; its colour entries are 3 bytes.
struct CoreHeader {
    std::uint32_t size = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
};

// "BM" as the first two bytes of a file, read little-endian.
constexpr std::uint16_t kBmpSignature = 0x4D42;

// The layouts are read and written byte by byte, little-endian, whatever the host.
FileHeader ReadFileHeader(const std::uint8_t* bytes);
InfoHeader ReadInfoHeader(const std::uint8_t* bytes);
CoreHeader ReadCoreHeader(const std::uint8_t* bytes);
void WriteInfoHeader(const InfoHeader& header, std::uint8_t* bytes);

// Size 40, the core header's dimensions, planes and bit count, all later fields 0.
InfoHeader ToInfoHeader(const CoreHeader& core);

// Colour table entries the header declares. Above 8 bits per pixel the colours-used
// field is taken without a bound, so the result may exceed kMaxColors.
std::uint32_t NumColors(const InfoHeader& header);
std::uint32_t NumColors(const CoreHeader& header);

// Bytes from the start of the info header to its colour table, as a BITMAPINFO lays them
// out: the masks of a bit-field picture lie between.
std::size_t ColorTableOffset(const InfoHeader& header);
// Colour entries that fit into the header buffer behind the header and its masks.
std::uint32_t ColorTableCapacity(const InfoHeader& header);

// Whether the system draws pixels of this bit count and compression: each encoding has
// its own bit counts, and other encodings draw nothing.
bool IsDrawableFormat(const InfoHeader& header);

// Whether `available` bytes of pixel data hold what the header describes: padded rows
// for uncompressed data, the image size (at least an end-of-bitmap code) when encoded.
bool PixelDataFits(const InfoHeader& header, std::uint64_t available);

// Bytes in one row of uncompressed pixels, padded to a multiple of 4.
std::uint64_t RowStride(std::uint32_t width, std::uint32_t bitCount);

} // namespace dib
