#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "dib/ByteSource.h"
#include "dib/DibFormat.h"
#include "dib/DibImage.h"
#include "tests/fuzz/Require.h"

namespace {

// Touches every byte the system would read when drawing the picture, so that the
// sanitizer sees an accepted picture whose pixels run past its buffer.
std::uint32_t TouchPicture(const dib::DibImage& image) {
    const dib::InfoHeader h = dib::ReadInfoHeader(image.GetInfo());
    testing_support::Require(image.NumColors() <= dib::ColorTableCapacity(h),
                             "colours past the table");
    std::uint64_t pixelBytes = 0;
    if (h.compression == dib::kCompressionNone || h.compression == dib::kCompressionBitFields)
        pixelBytes = dib::RowStride(static_cast<std::uint32_t>(h.width), h.bitCount) *
                     static_cast<std::uint64_t>(std::llabs(h.height));
    else
        pixelBytes = h.sizeImage;
    std::uint32_t sum = 0;
    for (std::uint64_t i = 0; i < pixelBytes; ++i)
        sum += image.GetBits()[i];
    for (std::size_t i = 0; i < dib::kHeaderBufferSize; ++i)
        sum += image.GetInfo()[i];
    return sum;
}

} // namespace

// The input as a BMP file read through a stream, and as a "DIB" resource in memory.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    volatile std::uint32_t sink = 0;
    dib::DibImage read;
    dib::MemorySource source(data, size);
    if (read.Read(source)) {
        sink = sink + TouchPicture(read);
        read.MapSysColors({0x000000, 0xFFFFFF, 0x808080, 0xC0C0C0});
    }
    dib::DibImage attached;
    if (attached.AttachFile(data, size)) {
        sink = sink + TouchPicture(attached);
        attached.MapSysColors({0x102030, 0x405060, 0x708090, 0xA0B0C0});
    }
    return 0;
}
