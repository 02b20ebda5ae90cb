#pragma once
#include <windows.h>
#include "framework/Handle.h"
#include "framework/Wnd.h"
#include "widgets/win/MaskedImageList.h"

namespace widgets {

// A view of a push button that shows a bitmap instead of a caption; owns the image list or
// the colour-mapped bitmap the button shows, which the control only refers to.
class CBitmapButtonEx : public fw::CWnd {
public:
    CBitmapButtonEx() = default;
    // A button that is still there is left without the images before they go.
    ~CBitmapButtonEx() override;

    // Gives the button the bitmap resource id of the program's module. With useImageList, as
    // an image list in which colour is transparent, centred with a margin of 2 pixels at 96
    // pixels per inch, in proportion at other resolutions; else as a copy in which colour
    // becomes the button face of this moment. The image of an earlier call is replaced, of
    // either kind; a missing bitmap leaves the button without an image.
    void SetImage(UINT id, COLORREF colour, bool useImageList);

private:
    void ShowImageList(HIMAGELIST list) const;
    void ShowBitmap(HBITMAP bitmap) const;

    CMaskedImageList m_imageList;
    fw::OwnedBitmap m_bitmap;
};

} // namespace widgets
