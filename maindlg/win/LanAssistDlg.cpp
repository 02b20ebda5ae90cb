#include "maindlg/win/LanAssistDlg.h"
#include "framework/PaintDC.h"
#include "framework/StringTable.h"
#include "framework/WinApp.h"
#include "maindlg/win/AboutDlg.h"
#include "res/resource.h"

CLanAssistDlg::CLanAssistDlg(fw::CWnd* parent)
    : CWizardDlg(parent),
      m_icon(LoadIconA(fw::GetResourceHandle(), MAKEINTRESOURCEA(IDI_LANASSIST))) {
    m_title = fw::LoadStr(IDS_APP_TITLE);
}

BOOL CLanAssistDlg::OnInitDialog() {
    m_backText = fw::LoadStr(IDS_BACK);
    m_nextText = fw::LoadStr(IDS_NEXT);
    m_endText = fw::LoadStr(IDS_END);
    m_cancelText = fw::LoadStr(IDS_CANCEL);
    CWizardDlg::OnInitDialog();
    AddAboutEntry();
    SetIcon(m_icon, TRUE);
    SetIcon(m_icon, FALSE);
    return TRUE;
}

void CLanAssistDlg::AddAboutEntry() {
    HMENU menu = GetSystemMenu(m_hWnd, FALSE);
    if (menu == nullptr)
        return;
    const std::string text = fw::LoadStr(IDS_ABOUT_TITLE);
    if (text.empty())
        return;
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, IDM_ABOUTBOX, text.c_str());
}

void CLanAssistDlg::PaintIcon() {
    fw::CPaintDC dc(m_hWnd);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(&client);
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(dc.GetSafeHdc(), x, y, m_icon);
}

bool CLanAssistDlg::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case WM_SYSCOMMAND:
        // The system uses the low four bits of a command id itself.
        if ((wp & 0xFFF0) != IDM_ABOUTBOX)
            break;
        {
            CAboutDlg about(this);
            about.DoModal();
        }
        result = 0;
        return true;
    case WM_PAINT:
        if (!IsIconic())
            break;
        PaintIcon();
        result = 0;
        return true;
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<LRESULT>(m_icon);
        return true;
    default:
        break;
    }
    return CWizardDlg::OnMessage(msg, wp, lp, result);
}
