// The JPEG marker walk on any bytes: nothing reads past the bytes, a whole JPEG starts with its
// start marker, and what is whole stays whole with more bytes after it (the walk never looked
// past its end marker).
#include <cstddef>
#include <cstdint>
#include <vector>
#include "widgets/JpegMarkers.h"
#include "tests/fuzz/Require.h"

using testing_support::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1u << 20)
        return 0;
    const auto length = static_cast<std::uint32_t>(size);
    const bool whole = widgets::IsWholeJpeg(data, length);
    if (!whole)
        return 0;
    Require(size >= 4 && data[0] == 0xFF && data[1] == 0xD8, "whole without a start marker");
    std::vector<std::uint8_t> longer(data, data + size);
    longer.push_back(0x00);
    Require(widgets::IsWholeJpeg(longer.data(), length + 1), "whole, but not with a byte more");
    return 0;
}
