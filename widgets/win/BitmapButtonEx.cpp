#include "widgets/win/BitmapButtonEx.h"
#include <commctrl.h>
#include <utility>
#include "framework/WinApp.h"
#include "widgets/win/ScreenScale.h"

namespace widgets {

namespace {
// Space around the image on every side, in pixels at 96 pixels per inch.
constexpr LONG kImageMargin = 2;
} // namespace

CBitmapButtonEx::~CBitmapButtonEx() {
    if (m_hWnd == nullptr || !IsWindow(m_hWnd))
        return;
    if (m_imageList)
        ShowImageList(nullptr);
    if (m_bitmap)
        ShowBitmap(nullptr);
}

void CBitmapButtonEx::SetImage(UINT id, COLORREF colour, bool useImageList) {
    // Each new image reaches the button before the one it replaces is released, so that the
    // control never refers to a destroyed list or bitmap.
    if (useImageList) {
        CMaskedImageList list;
        {
            fw::OwnedBitmap probe(LoadBitmapA(fw::GetResourceHandle(), MAKEINTRESOURCEA(id)));
            BITMAP size = {};
            if (probe && GetObjectA(probe.Get(), sizeof size, &size) == sizeof size &&
                list.Create(size.bmWidth, size.bmHeight))
                list.AddBitmap(id, colour);
        }
        ShowImageList(list.Get());
        if (m_bitmap)
            ShowBitmap(nullptr);
        m_imageList = std::move(list);
        m_bitmap.Reset();
    } else {
        COLORMAP map = {colour, GetSysColor(COLOR_BTNFACE)};
        fw::OwnedBitmap mapped(CreateMappedBitmap(fw::GetResourceHandle(), id, 0, &map, 1));
        ShowBitmap(mapped.Get());
        if (m_imageList)
            ShowImageList(nullptr);
        m_bitmap = std::move(mapped);
        m_imageList = CMaskedImageList();
    }
}

void CBitmapButtonEx::ShowImageList(HIMAGELIST list) const {
    const SIZE margin = ScaleToScreen({kImageMargin, kImageMargin});
    BUTTON_IMAGELIST record = {
        list, {margin.cx, margin.cy, margin.cx, margin.cy}, BUTTON_IMAGELIST_ALIGN_CENTER};
    SendMessage(BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&record));
}

void CBitmapButtonEx::ShowBitmap(HBITMAP bitmap) const {
    SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
}

} // namespace widgets
