#pragma once
#include <windows.h>
#include "framework/Handle.h"

namespace dib {

class CGepDib;

// A logical palette made from the colour table of a picture; owns its GDI palette.
class CGepDibPal : public fw::OwnedPalette {
public:
    // False, leaving no palette handle, when the picture has no colour table.
    bool CreateFromDib(const CGepDib& dib);
};

} // namespace dib
