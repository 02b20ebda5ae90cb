#pragma once
#include <windows.h>
#include <memory>
#include <string>

#include "dib/DibImage.h"
#include "dib/win/GepDibPal.h"

namespace dib {

// A device-independent bitmap with its palette: loaded from a "DIB" resource or a BMP
// file, recoloured to the system's 3-D colours and drawn on a device context.
class CGepDib : public DibImage {
public:
    CGepDib();

    // The resource of type "DIB" with this id in the program's module. Its pixels are
    // used where the resource lies; only header and colour table are copied.
    virtual bool LoadFromResource(UINT id);
    // Opened for reading, others may read but not write.
    virtual bool LoadFromFile(const std::string& path);
    // Stretched to the rectangle.
    virtual void DrawInRect(HDC dc, const RECT& rect);
    // Unstretched, upper left corner at x, y.
    virtual void Draw(HDC dc, int x, int y);

    using DibImage::MapSysColors;
    // Button text, highlight, shadow and face of the current system colours.
    void MapSysColors();
    void RebuildPalette() override;

    // The palette object; it has no handle when the picture has no colour table.
    const CGepDibPal* GetPalette() const { return m_pPalette.get(); }

private:
    void DrawTo(HDC dc, int x, int y, int width, int height);

    std::unique_ptr<CGepDibPal> m_pPalette;
};

} // namespace dib
