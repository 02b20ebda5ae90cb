#pragma once
#include <windows.h>
#include "framework/Handle.h"

namespace widgets {

// An image list with a transparency mask, filled from bitmap resources; owns the list and
// the bitmap it loaded last.
class CMaskedImageList : public fw::OwnedImageList {
public:
    CMaskedImageList() = default;
    virtual ~CMaskedImageList() = default;
    CMaskedImageList(CMaskedImageList&&) = default;
    CMaskedImageList& operator=(CMaskedImageList&&) = default;

    // A new, empty list of 32-bit images of this size with their masks, in place of the one
    // held; false when none could be made.
    bool Create(int cx, int cy);
    // Loads the bitmap resource from the program's module and adds it with every pixel of
    // maskColour transparent: the new image's index, or -1 when the bitmap cannot be loaded.
    virtual int AddBitmap(UINT id, COLORREF maskColour);

private:
    fw::OwnedBitmap m_bitmap;
};

} // namespace widgets
