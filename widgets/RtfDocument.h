#pragma once
#include <cstdint>

namespace widgets {

// True when the bytes are a whole RTF document: they start with "{\rtf" and the outer group
// closes. A rich edit shows a truncated document up to its cut, and drops its content for bytes
// that are not RTF (Wine) or shows them as plain text, so such bytes must not reach it.
bool IsWholeRtfDocument(const std::uint8_t* data, std::uint32_t size);

} // namespace widgets
