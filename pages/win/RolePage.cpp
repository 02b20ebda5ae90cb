/*
 * Moves a role and a channel choice between the radio buttons and m_choice. OnCommand routes each
 * click to a handler. A role click changes m_choice and ShowChoice writes it back to the buttons;
 * a channel click is read from them through DoDataExchange.
 */
#include "pages/win/RolePage.h"
#include "pages/win/PageText.h"
#include "res/resource.h"

namespace pages {

CRolePage::CRolePage(widgets::CPagePicture& picture, int role, int channels,
                     const HighContrastSetting& highContrast)
    : fw::CDialog(IDD_PAGE_ROLE), m_picture(picture), m_background(0, IDC_ROLE_GROUP, highContrast),
      m_choice(role, channels) {}

BOOL CRolePage::OnInitDialog() {
    if (!fw::CDialog::OnInitDialog())
        return FALSE;
    CreatePageText(*this, IDC_ROLE_PLACEHOLDER, IDC_ROLE_TEXT, IDR_RTF_ROLE, m_text);
    m_background.HighContrast().Keep(m_text, GetDlgItem(IDC_ROLE_GROUP));
    m_background.Prepare(m_picture);
    m_choice.FinishInit();
    ShowChoice();
    return TRUE;
}

// Both locals start from the choice, so filling the buttons shows it; only a save hands the values
// read back, role and channels together.
void CRolePage::DoDataExchange(fw::CDataExchange* pDX) {
    int role = m_choice.Role();
    int channels = m_choice.Channels();
    fw::DDX_Radio(pDX, IDC_ROLE_CLIENT, role);
    fw::DDX_Radio(pDX, IDC_CHANNELS_ONE, channels);
    if (pDX->m_bSaveAndValidate)
        m_choice.Read(role, channels);
}

void CRolePage::ShowChoice() {
    const BOOL enable = m_choice.ChannelButtonsEnabled() ? TRUE : FALSE;
    EnableWindow(GetDlgItem(IDC_CHANNELS_ONE), enable);
    EnableWindow(GetDlgItem(IDC_CHANNELS_BOTH), enable);
    UpdateData(FALSE);
}

// The click is put to the choice, not read from the buttons, because the role also decides the
// channels: they are -1 for a client.
void CRolePage::OnServer() {
    m_choice.ClickServer();
    ShowChoice();
}

void CRolePage::OnClient() {
    m_choice.ClickClient();
    ShowChoice();
}

void CRolePage::OnChannel() {
    UpdateData(TRUE);
}

bool CRolePage::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // The background sees each message first; one it handles never reaches the dialog.
    if (m_background.OnMessage(m_hWnd, msg, wp, lp, result))
        return true;
    return fw::CDialog::OnMessage(msg, wp, lp, result);
}

bool CRolePage::OnCommand(WORD id, WORD code, HWND control) {
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_ROLE_CLIENT:
            OnClient();
            return true;
        case IDC_ROLE_SERVER:
            OnServer();
            return true;
        case IDC_CHANNELS_ONE:
        case IDC_CHANNELS_BOTH:
            OnChannel();
            return true;
        default:
            break;
        }
    }
    return fw::CDialog::OnCommand(id, code, control);
}

} // namespace pages
