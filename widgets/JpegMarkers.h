#pragma once
#include <cstdint>

namespace widgets {

// True when the bytes are a JPEG whose markers run whole from its start to its end marker:
// the system's decoder reads BMP, GIF, icons and metafiles too, and may answer success for a
// JPEG cut short, with its missing rows filled in, so such bytes must not reach it.
bool IsWholeJpeg(const std::uint8_t* bytes, std::uint32_t size);

} // namespace widgets
