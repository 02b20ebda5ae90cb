#pragma once
#include <cstdint>

namespace widgets {

// A page document on its way into a text area: its bytes, which stay owned by the resource,
// and how many of them the control has taken so far.
struct RtfStreamCookie {
    std::uint32_t size = 0;
    std::uint32_t position = 0;
    const std::uint8_t* data = nullptr;
};

// The copy step of the stream-in callback: hands the control the next bytes of the document,
// as many as it asks for but never more than remain (none for a request of 0 or less), and
// moves the position on. Returns the count copied; 0 tells the control the document has ended.
std::int32_t CopyNextBytes(RtfStreamCookie& cookie, std::uint8_t* buffer, std::int32_t requested);

} // namespace widgets
