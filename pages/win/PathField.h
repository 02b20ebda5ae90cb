#pragma once
#include <windows.h>
#include <string>
#include "framework/Dialog.h"
#include "widgets/win/BitmapButtonEx.h"

namespace pages {

// What a path page does with its field and its browse button: the path exchanged with the
// field, the button's image for the common-controls version, its name and tooltip, the image
// made again after a change of the system's colours, and the button's click told apart. The
// page keeps what is its own: which picker, which check, which text.
class CPathField {
public:
    // The field's and the button's ids; the tooltip's text; the common-controls version
    // (major in the high 16 bits), which decides the button's image.
    CPathField(int editId, int browseId, UINT tipId, DWORD comCtlVersion);
    CPathField(const CPathField&) = delete;
    CPathField& operator=(const CPathField&) = delete;

    // Once the page's window is made and its first exchange done.
    void Prepare(const fw::CWnd& page);
    // In both directions: the stored path trimmed, exchanged with the field, the button
    // attached, the path trimmed again.
    void Exchange(fw::CDataExchange* pDX, std::string& path);
    // A change of the system's colours: the classic image has the button face of its moment in
    // it and is made again with the new one (an image list's mask needs nothing). Never handles
    // the message itself.
    void OnMessage(UINT msg);
    // True for the click of the browse button.
    bool IsBrowse(WORD id, WORD code) const { return id == m_nBrowseId && code == BN_CLICKED; }

private:
    int m_nEditId;
    int m_nBrowseId;
    UINT m_nTipId;
    DWORD m_dwComCtlVersion;
    widgets::CBitmapButtonEx m_browse;
};

} // namespace pages
