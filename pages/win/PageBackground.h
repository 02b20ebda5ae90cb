#pragma once
#include <windows.h>
#include "framework/Handle.h"
#include "pages/win/HighContrast.h"
#include "widgets/win/PagePicture.h"

namespace pages {

// The prepared background of a page with controls over its picture: paints the picture
// stretched over the whole page and colours the controls that lie on it; owns the two colouring
// brushes (the picture stays the assembly's, and other pages may draw the same one).
class CPageBackground {
public:
    // editId: the page's edit field, which keeps the system's colours (0: none); groupId: the
    // page's group box; highContrast reads the high-contrast setting.
    CPageBackground(int editId, int groupId, const HighContrastSetting& highContrast)
        : m_nEditId(editId), m_nGroupId(groupId), m_highContrast(highContrast) {}
    CPageBackground(const CPageBackground&) = delete;
    CPageBackground& operator=(const CPageBackground&) = delete;

    // Takes the page's picture: when it can be shown, colouring goes on. Without a picture,
    // nothing changes.
    void Prepare(widgets::CPagePicture& picture);
    // The paint and control-colour answers of the page; true when handled. Under high
    // contrast there are none: the system paints and colours.
    bool OnMessage(HWND page, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    CHighContrast& HighContrast() { return m_highContrast; }

private:
    void Paint(HWND page, HDC dc, const RECT& r) const;
    HBRUSH Brush(fw::OwnedBrush& brush, COLORREF colour);

    int m_nEditId;
    int m_nGroupId;
    bool m_bColouring = false;
    widgets::CPagePicture* m_pPicture = nullptr;
    fw::OwnedBrush m_groupBrush;
    fw::OwnedBrush m_whiteBrush;
    CHighContrast m_highContrast;
};

} // namespace pages
