#include "pages/win/WelcomePage.h"
#include "framework/PaintDC.h"
#include "pages/win/PageText.h"
#include "res/resource.h"

CWelcomePage::CWelcomePage(CPagePicture& picture, CHighContrast::Query highContrast)
    : fw::CDialog(IDD_PAGE_WELCOME), m_picture(picture), m_highContrast(highContrast) {}

BOOL CWelcomePage::OnInitDialog() {
    if (!fw::CDialog::OnInitDialog())
        return FALSE;
    pages::CreatePageText(*this, IDC_WELCOME_PLACEHOLDER, IDC_WELCOME_TEXT, IDR_RTF_WELCOME,
                          m_text);
    m_highContrast.Keep(m_text);
    m_picture.Load();
    return TRUE;
}

bool CWelcomePage::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    m_highContrast.OnMessage(m_hWnd, msg);
    if ((msg == WM_PAINT || msg == WM_PRINTCLIENT) && !m_highContrast.On()) {
        RECT rect = {};
        GetClientRect(&rect);
        const CJpegImage* image = m_picture.Image();
        if (msg == WM_PAINT) {
            fw::CPaintDC dc(m_hWnd);
            if (image != nullptr)
                image->Render(dc.GetSafeHdc(), rect);
        } else if (image != nullptr) {
            image->Render(reinterpret_cast<HDC>(wp), rect);
        }
        result = 0;
        return true;
    }
    return fw::CDialog::OnMessage(msg, wp, lp, result);
}
