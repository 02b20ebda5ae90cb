/*
 * Paints the welcome picture over the whole client area and creates the text on it. The picture is
 * loaded once the dialog exists, and OnMessage draws it unless high contrast is on, when painting
 * is left to the dialog.
 */
#include "pages/win/WelcomePage.h"
#include "pages/win/PagePaint.h"
#include "pages/win/PageText.h"
#include "res/resource.h"

namespace pages {

CWelcomePage::CWelcomePage(widgets::CPagePicture& picture, const HighContrastSetting& highContrast)
    : fw::CDialog(IDD_PAGE_WELCOME), m_picture(picture), m_highContrast(highContrast) {}

BOOL CWelcomePage::OnInitDialog() {
    if (!fw::CDialog::OnInitDialog())
        return FALSE;
    CreatePageText(*this, IDC_WELCOME_PLACEHOLDER, IDC_WELCOME_TEXT, IDR_RTF_WELCOME, m_text);
    m_highContrast.Keep(m_text);
    m_picture.Load();
    return TRUE;
}

bool CWelcomePage::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    m_highContrast.OnMessage(m_hWnd, msg);
    if ((msg == WM_PAINT || msg == WM_PRINTCLIENT) && !m_highContrast.On()) {
        PaintClient(m_hWnd, msg, wp, [this](HDC dc, const RECT& client) {
            // Without an image nothing is drawn, yet the message still counts as handled.
            if (const widgets::CJpegImage* image = m_picture.Image())
                image->Render(dc, client);
        });
        result = 0;
        return true;
    }
    return fw::CDialog::OnMessage(msg, wp, lp, result);
}

} // namespace pages
