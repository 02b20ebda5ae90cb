#include "dib/win/GepDib.h"
#include "dib/win/FileSource.h"
#include "framework/Handle.h"
#include "framework/Resource.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace dib {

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
    FileSource source(std::move(file));
    return Read(source);
}

void CGepDib::MapSysColors() {
    SysColors colors;
    colors.btnText = GetSysColor(COLOR_BTNTEXT);
    colors.btnHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    colors.btnShadow = GetSysColor(COLOR_BTNSHADOW);
    colors.btnFace = GetSysColor(COLOR_BTNFACE);
    MapSysColors(colors);
}

void CGepDib::RebuildPalette() {
    m_pPalette.reset();
    m_pPalette = std::make_unique<CGepDibPal>();
    // The result can be ignored: a failure leaves an empty palette object, which DrawTo tests for.
    m_pPalette->CreateFromDib(*this);
}

void CGepDib::Draw(HDC dc, int x, int y) {
    // The target height must be positive too, or a top-down picture would be drawn mirrored.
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

} // namespace dib
