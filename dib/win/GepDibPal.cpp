#include "dib/win/GepDibPal.h"
#include "dib/win/GepDib.h"
#include <algorithm>
#include <cstdint>

namespace dib {

namespace {

// The logical palette of the largest colour table, laid out as LOGPALETTE.
struct FullLogPalette {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[kMaxColors];
};

} // namespace

bool CGepDibPal::CreateFromDib(const CGepDib& dib) {
    Reset();
    const std::uint32_t count = std::min<std::uint32_t>(dib.NumColors(), kMaxColors);
    if (count == 0)
        return false;
    FullLogPalette logical = {};
    logical.palVersion = 0x300;
    logical.palNumEntries = static_cast<WORD>(count);
    const std::uint8_t* table = dib.GetColorTable();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = table + i * kColorEntrySize;
        logical.palPalEntry[i] = {entry[2], entry[1], entry[0], 0};
    }
    Reset(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical)));
    return static_cast<bool>(*this);
}

} // namespace dib
