#include "pages/win/PageText.h"
#include "framework/RichEdit.h"

namespace pages {

bool CreatePageText(const fw::CWnd& page, int placeholderId, UINT textId, UINT documentId,
                    widgets::CRtfText& text) {
    if (!fw::InitRichEdit())
        return false;
    HWND placeholder = page.GetDlgItem(placeholderId);
    RECT rect = {};
    ::GetWindowRect(placeholder, &rect);
    page.ScreenToClient(&rect);
    if (!text.Create(const_cast<fw::CWnd*>(&page), rect, textId))
        return false;
    // The text area takes its placeholder's place among the controls, so that the tab order
    // and the radio groups' end (the next control of another group) stay as the template has
    // them.
    ::SetWindowPos(text.GetSafeHwnd(), placeholder, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (documentId != 0)
        text.LoadRtf(documentId);
    return true;
}

} // namespace pages
