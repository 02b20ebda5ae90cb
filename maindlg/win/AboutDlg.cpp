#include "maindlg/win/AboutDlg.h"
#include "framework/PaintDC.h"
#include "framework/StringTable.h"
#include "res/Version.h"
#include "res/resource.h"
#include "widgets/win/ScreenScale.h"
#include <cstdlib>

namespace maindlg {

namespace {

// The version and three blanks: its digits stand apart from "Revision".
const char kVersion[] = LANASSIST_VERSION_TEXT "   ";
const char kRevision[] = "3.22";
// Distance of the picture from the right and the bottom edge of the client area, in pixels at
// 96 pixels per inch; it grows with the resolution, as the box does.
constexpr int kPictureRight = 11;
constexpr int kPictureBottom = 8;

} // namespace

CAboutDlg::CAboutDlg(fw::CWnd* parent) : fw::CDialog(IDD_ABOUTBOX, parent) {}

void CAboutDlg::DoDataExchange(fw::CDataExchange* pDX) {
    fw::CDialog::DoDataExchange(pDX);
    fw::DDX_Text(pDX, IDC_ABOUT_VERSION, m_strVersion);
    fw::DDX_Text(pDX, IDC_ABOUT_NOTICE, m_strNotice);
}

BOOL CAboutDlg::OnInitDialog() {
    fw::CDialog::OnInitDialog();
    SetWindowText(fw::LoadStr(IDS_ABOUT_TITLE));
    // Formatting fails only when the system is out of memory; the line then stays empty
    // rather than showing the bare format.
    fw::FormatStr(fw::LoadStr(IDS_VERSION_FORMAT), {kVersion, kRevision}, m_strVersion);
    m_strNotice = fw::LoadStr(IDS_NOTICE);
    LoadPicture();
    UpdateData(FALSE);
    return TRUE;
}

void CAboutDlg::LoadPicture() {
    // A missing resource keeps the previous picture, which is recoloured and drawn all the same.
    m_dib.LoadFromResource(IDB_ABOUT_DIB);
    m_dib.MapSysColors();
}

void CAboutDlg::OnPaint() {
    fw::CPaintDC dc(m_hWnd);
    RECT client;
    GetClientRect(&client);
    const SIZE margin = widgets::ScaleToScreen({kPictureRight, kPictureBottom});
    m_dib.Draw(dc.GetSafeHdc(), client.right - m_dib.GetWidth() - margin.cx,
               client.bottom - std::abs(m_dib.GetHeight()) - margin.cy);
}

bool CAboutDlg::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case WM_PAINT:
        OnPaint();
        result = 0;
        return true;
    case WM_SYSCOLORCHANGE:
        LoadPicture();
        Invalidate();
        // The dialog manager's own handling follows.
        return false;
    default:
        return fw::CDialog::OnMessage(msg, wp, lp, result);
    }
}

} // namespace maindlg
