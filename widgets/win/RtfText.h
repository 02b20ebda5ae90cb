#pragma once
#include <windows.h>
#include "framework/SubclassWnd.h"

namespace widgets {

// The read-only text area of a page, showing a page document from the program's resources; a
// view of its rich edit control, which the page's window destroys with its other children.
class CRtfText : public fw::CSubclassWnd {
public:
    // Creates the control in the rectangle (client coordinates of the parent) with the control
    // id; false when it cannot be created. The rich edit library must be loaded
    // (fw::InitRichEdit).
    bool Create(fw::CWnd* parent, const RECT& rect, UINT id);

    // Replaces the whole content with the "RTF" document of this id; true when the control took
    // in at least one character. Id 0 does nothing. Otherwise no selection remains afterwards;
    // a document that is missing or not a whole RTF document leaves the content as it was.
    bool LoadRtf(UINT id);
    // Under the system's high contrast, the scheme's colours instead of the document's: all
    // text in the window text colour, the background the window colour, for every document
    // loaded afterwards too. Turned off, the document shown is loaded again with its own.
    void UseSystemColours(bool on);

    // The edit-stream callback of LoadRtf: the cookie is the document's RtfStreamCookie.
    static DWORD CALLBACK StreamInCallback(DWORD_PTR cookie, LPBYTE buffer, LONG requested,
                                           LONG* transferred);

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void TakeSystemColours() const;

    UINT m_nDocumentId = 0;
    bool m_bSystemColours = false;
};

} // namespace widgets
