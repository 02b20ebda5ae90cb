#include "widgets/JpegMarkers.h"

namespace widgets {

namespace {

bool IsStandalone(std::uint8_t marker) {
    // Restart markers and TEM carry no length.
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

} // namespace

bool IsWholeJpeg(const std::uint8_t* bytes, std::uint32_t size) {
    if (bytes == nullptr || size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return false;
    std::uint32_t at = 2;
    for (;;) {
        if (size - at < 2 || bytes[at] != 0xFF)
            return false;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at; // a fill byte before the marker
            continue;
        }
        at += 2;
        if (marker == 0xD9)
            return true;
        if (IsStandalone(marker))
            continue;
        if (size - at < 2)
            return false;
        const std::uint32_t length = static_cast<std::uint32_t>(bytes[at] << 8 | bytes[at + 1]);
        if (length < 2 || size - at < length)
            return false;
        at += length;
        if (marker != 0xDA)
            continue;
        // Scan data runs to the next marker; 0xFF 0x00 is a data byte, restarts lie inside.
        while (size - at >= 2 &&
               (bytes[at] != 0xFF || bytes[at + 1] == 0x00 || IsStandalone(bytes[at + 1])))
            ++at;
    }
}

} // namespace widgets
