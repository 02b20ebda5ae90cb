/*
 * Serves a document piece by piece, with the caller's cookie as the only state between calls.
 */
#include "widgets/RtfStreamCookie.h"
#include <cstring>

namespace widgets {

std::int32_t CopyNextBytes(RtfStreamCookie& cookie, std::uint8_t* buffer, std::int32_t requested) {
    if (buffer == nullptr || cookie.data == nullptr || requested <= 0 ||
        cookie.position >= cookie.size)
        return 0;
    // Cannot wrap below zero, since position is less than size here.
    std::uint32_t count = cookie.size - cookie.position;
    // The cast keeps the value because requested is positive by now.
    if (count > static_cast<std::uint32_t>(requested))
        count = static_cast<std::uint32_t>(requested);
    std::memcpy(buffer, cookie.data + cookie.position, count);
    cookie.position += count;
    return static_cast<std::int32_t>(count);
}

} // namespace widgets
