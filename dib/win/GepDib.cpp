#include "dib/win/GepDib.h"
#include "framework/Handle.h"
#include "framework/Resource.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// An open file as the picture reads it; owns the file handle.
class CFileSource : public dib::ByteSource {
public:
    explicit CFileSource(fw::OwnedFile file) : m_file(std::move(file)) {}

    std::uint64_t GetPosition() override {
        LARGE_INTEGER zero = {};
        LARGE_INTEGER position = {};
        if (!SetFilePointerEx(m_file.Get(), zero, &position, FILE_CURRENT))
            return 0;
        return static_cast<std::uint64_t>(position.QuadPart);
    }

    bool Seek(std::uint64_t position) override {
        if (position > static_cast<std::uint64_t>(INT64_MAX))
            return false;
        LARGE_INTEGER to;
        to.QuadPart = static_cast<LONGLONG>(position);
        return SetFilePointerEx(m_file.Get(), to, nullptr, FILE_BEGIN) != 0;
    }

    std::size_t Read(void* buffer, std::size_t count) override {
        // ReadFile takes a DWORD count and may deliver less than asked.
        std::size_t total = 0;
        while (total < count) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - total, 1u << 30));
            DWORD got = 0;
            if (!ReadFile(m_file.Get(), static_cast<char*>(buffer) + total, chunk, &got, nullptr) ||
                got == 0)
                break;
            total += got;
        }
        return total;
    }

private:
    fw::OwnedFile m_file;
};

// The logical palette of the largest colour table, laid out as LOGPALETTE.
struct FullLogPalette {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[dib::kMaxColors];
};

} // namespace

bool CGepDibPal::CreateFromDib(const CGepDib& dib) {
    Reset();
    const std::uint32_t count = std::min<std::uint32_t>(dib.NumColors(), dib::kMaxColors);
    if (count == 0)
        return false;
    FullLogPalette logical = {};
    logical.palVersion = 0x300;
    logical.palNumEntries = static_cast<WORD>(count);
    const std::uint8_t* table = dib.GetColorTable();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = table + i * dib::kColorEntrySize;
        logical.palPalEntry[i] = {entry[2], entry[1], entry[0], 0};
    }
    Reset(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical)));
    return static_cast<bool>(*this);
}

CGepDib::CGepDib() {
    // The base made the 16 × 16 picture before this object could take its palette.
    RebuildPalette();
}

bool CGepDib::LoadFromResource(UINT id) {
    const fw::ResourceData found = fw::FindResourceData(id, "DIB");
    return found && AttachFile(static_cast<const std::uint8_t*>(found.bytes), found.size);
}

bool CGepDib::LoadFromFile(const std::string& path) {
    fw::OwnedFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return false;
    CFileSource source(std::move(file));
    return Read(source);
}

void CGepDib::MapSysColors() {
    dib::SysColors colors;
    colors.btnText = GetSysColor(COLOR_BTNTEXT);
    colors.btnHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    colors.btnShadow = GetSysColor(COLOR_BTNSHADOW);
    colors.btnFace = GetSysColor(COLOR_BTNFACE);
    MapSysColors(colors);
}

void CGepDib::RebuildPalette() {
    m_pPalette.reset();
    m_pPalette = std::make_unique<CGepDibPal>();
    m_pPalette->CreateFromDib(*this);
}

void CGepDib::Draw(HDC dc, int x, int y) {
    DrawTo(dc, x, y, GetWidth(), std::abs(GetHeight()));
}

void CGepDib::DrawInRect(HDC dc, const RECT& rect) {
    DrawTo(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void CGepDib::DrawTo(HDC dc, int x, int y, int width, int height) {
    const std::uint8_t* info = GetInfo();
    if (!info)
        return;
    std::optional<fw::SelectedPalette> selected;
    if (m_pPalette && *m_pPalette) {
        selected.emplace(dc, m_pPalette->Get());
        RealizePalette(dc);
    }
    // A top-down picture has a negative height; the source is as many rows either way.
    StretchDIBits(dc, x, y, width, height, 0, 0, GetWidth(), std::abs(GetHeight()), GetBits(),
                  reinterpret_cast<const BITMAPINFO*>(info), DIB_RGB_COLORS, SRCCOPY);
}
