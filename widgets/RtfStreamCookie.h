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

// True when the bytes are a whole RTF document: they start with "{\rtf" and the outer group
// closes. A rich edit shows a truncated document up to its cut, and drops its content for bytes
// that are not RTF (Wine) or shows them as plain text, so such bytes must not reach it.
bool IsWholeRtfDocument(const std::uint8_t* data, std::uint32_t size);

} // namespace widgets
