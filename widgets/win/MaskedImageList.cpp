#include "widgets/win/MaskedImageList.h"
#include <commctrl.h>
#include "framework/WinApp.h"

namespace widgets {

bool CMaskedImageList::Create(int cx, int cy) {
    Reset(ImageList_Create(cx, cy, ILC_MASK | ILC_COLOR32, 0, 1));
    return static_cast<bool>(*this);
}

int CMaskedImageList::AddBitmap(UINT id, COLORREF maskColour) {
    m_bitmap.Reset(LoadBitmapA(fw::GetResourceHandle(), MAKEINTRESOURCEA(id)));
    if (!m_bitmap)
        return -1;
    // Blackens the masked pixels of the bitmap it is given: the bitmap is the list's own.
    return ImageList_AddMasked(Get(), m_bitmap.Get(), maskColour);
}

} // namespace widgets
