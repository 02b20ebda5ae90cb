/*
 * Runs a dialog page around one directory, m_strDir, and a text that depends on the role.
 * ShowRoleText may come before or after the window is made: m_nDocumentId carries the selection
 * over to OnInitDialog. The directory passes through ExchangePath in both directions, and OnBrowse
 * replaces it only when a folder was really chosen.
 */
#include "pages/win/JournalPage.h"
#include "framework/StringTable.h"
#include "pages/win/PageText.h"
#include "pages/win/PathField.h"
#include "paths/Trim.h"
#include "pickers/win/FolderBrowser.h"
#include "res/resource.h"

namespace {
constexpr UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON;
} // namespace

CJournalPage::CJournalPage(CPagePicture& picture, DWORD comCtlVersion)
    : fw::CDialog(IDD_PAGE_JOURNAL), m_picture(picture),
      m_background(IDC_JOURNAL_DIR, IDC_JOURNAL_GROUP), m_dwComCtlVersion(comCtlVersion) {}

std::string CJournalPage::GetDir() {
    m_strDir = paths::Trim(m_strDir);
    return m_strDir;
}

void CJournalPage::SetDir(const std::string& dir) {
    m_strDir = paths::Trim(dir);
}

void CJournalPage::ShowRoleText(bool server) {
    m_nDocumentId = server ? IDR_RTF_JOURNAL_SERVER : IDR_RTF_JOURNAL_CLIENT;
    // Without a window the remembered id is enough, because OnInitDialog passes it to
    // CreatePageText.
    if (m_text.GetSafeHwnd() == nullptr)
        return;
    // The range 0 to -1 selects the whole text and WM_CLEAR deletes it, so nothing of the previous
    // role's document is left when the new one loads.
    m_text.SendMessage(EM_SETSEL, 0, -1);
    m_text.SendMessage(WM_CLEAR);
    m_text.LoadRtf(m_nDocumentId);
}

BOOL CJournalPage::OnInitDialog() {
    if (!fw::CDialog::OnInitDialog())
        return FALSE;
    // While m_nDocumentId is still 0, CreatePageText makes an empty text area and loads nothing.
    pages::CreatePageText(*this, IDC_JOURNAL_PLACEHOLDER, IDC_JOURNAL_TEXT, m_nDocumentId, m_text);
    pages::ShowBrowseImage(m_browse, m_dwComCtlVersion);
    pages::DescribeBrowseButton(*this, m_browse, IDS_TIP_BROWSE_JOURNAL);
    m_background.Prepare(m_picture);
    return TRUE;
}

void CJournalPage::DoDataExchange(fw::CDataExchange* pDX) {
    pages::ExchangePath(pDX, IDC_JOURNAL_DIR, m_strDir, IDC_JOURNAL_BROWSE, m_browse);
}

void CJournalPage::OnBrowse() {
    // From the stored directory: text typed since the last exchange is not the start.
    CFolderBrowser browser(m_strDir, kBrowseFlags, this);
    browser.SetTitle(fw::LoadStr(IDS_BROWSE_JOURNAL));
    // Stays empty on cancel, so a cancelled browser and one that returns no path leave by the same
    // exit, with directory and field untouched.
    std::string chosen;
    if (browser.DoModal() == IDOK)
        chosen = browser.GetPath();
    if (chosen.empty())
        return;
    m_strDir = chosen;
    // Overwrites whatever was typed in the field; the exchange behind it also trims the chosen
    // path.
    UpdateData(FALSE);
}

bool CJournalPage::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (m_background.OnMessage(m_hWnd, msg, wp, lp, result))
        return true;
    return fw::CDialog::OnMessage(msg, wp, lp, result);
}

bool CJournalPage::OnCommand(WORD id, WORD code, HWND control) {
    if (id == IDC_JOURNAL_BROWSE && code == BN_CLICKED) {
        OnBrowse();
        return true;
    }
    return fw::CDialog::OnCommand(id, code, control);
}
