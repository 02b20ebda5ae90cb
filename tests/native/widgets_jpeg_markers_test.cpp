// Which bytes count as a whole JPEG before they reach the system's decoder: the markers from
// the start to the end marker, with segment lengths inside the bytes and scan data that ends in
// a marker.
#include "widgets/JpegMarkers.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

bool IsWhole(const Bytes& bytes) {
    // A block of exactly the bytes' size, so that a look past the end is caught.
    return widgets::IsWholeJpeg(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

// Start, an application segment, a scan whose data holds a stuffed 0xFF and a restart marker,
// and the end.
const Bytes kSmallest = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J',  'F',  0xFF, 0xDA, 0x00,
                         0x03, 0x00, 0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56, 0xFF, 0xD9};

TEST(JpegMarkers, RunWholeFromTheStartToTheEndMarker) {
    const struct Case {
        const char* what;
        Bytes bytes;
        bool whole;
    } cases[] = {
        {"segments, scan data with stuffing and a restart, the end", kSmallest, true},
        {"the start and end markers alone", {0xFF, 0xD8, 0xFF, 0xD9}, true},
        {"fill bytes before a marker", {0xFF, 0xD8, 0xFF, 0xFF, 0xFF, 0xD9}, true},
        {"bytes after the end marker are not looked at",
         {0xFF, 0xD8, 0xFF, 0xD9, 0x00, 0x01},
         true},
        {"a segment length below 2", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 0xFF, 0xD9}, false},
        {"a segment longer than the bytes",
         {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x09, 0xFF, 0xD9},
         false},
        {"a length cut after its first byte", {0xFF, 0xD8, 0xFF, 0xE0, 0x00}, false},
        {"something other than a marker between segments",
         {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x02, 0x12, 0xFF, 0xD9},
         false},
        {"scan data that never meets a marker",
         {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0x12, 0x34, 0xFF, 0x00},
         false},
        {"no start marker", {0xFF, 0xE0, 0x00, 0x02, 0xFF, 0xD9}, false},
        {"a BMP file", {'B', 'M', 0x36, 0x00, 0x00, 0x00}, false},
        {"fewer than four bytes", {0xFF, 0xD8, 0xFF}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWhole(c.bytes), c.whole) << c.what;
    EXPECT_FALSE(widgets::IsWholeJpeg(nullptr, 4));
}

TEST(JpegMarkers, EveryCutBeforeTheEndMarkerIsRefused) {
    ASSERT_TRUE(IsWhole(kSmallest));
    for (std::size_t length = 0; length + 1 < kSmallest.size(); ++length)
        EXPECT_FALSE(IsWhole(Bytes(kSmallest.begin(), kSmallest.begin() + length)))
            << "cut after " << length << " bytes";
}

} // namespace
