/*
 * Keeps the journal directory in m_strDir, in step with an edit field, and shows the text that
 * fits the role. ShowRoleText may run before or after the window exists: it stores the document
 * id, and OnInitDialog loads that document if there was no window yet. OnBrowse changes the
 * directory only when the folder browser ends with OK and the picked path passes the check.
 */
#include "pages/win/JournalPage.h"
#include "framework/StringTable.h"
#include "pages/win/PageText.h"
#include "pages/win/PathField.h"
#include "paths/PickedPath.h"
#include "paths/Trim.h"
#include "pickers/win/FolderBrowser.h"
#include "res/resource.h"

namespace pages {

namespace {
// Only file-system folders can be confirmed, and the dialog offers no button to make a new one.
constexpr UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON;
} // namespace

CJournalPage::CJournalPage(widgets::CPagePicture& picture, DWORD comCtlVersion,
                           base::Messages& messages, const paths::CodePage& codePage,
                           const HighContrastSetting& highContrast)
    : fw::CDialog(IDD_PAGE_JOURNAL), m_picture(picture),
      m_field(IDC_JOURNAL_DIR, IDC_JOURNAL_BROWSE, IDS_TIP_BROWSE_JOURNAL, comCtlVersion),
      m_background(IDC_JOURNAL_DIR, IDC_JOURNAL_GROUP, highContrast), m_messages(messages),
      m_codePage(codePage) {}

std::string CJournalPage::GetDir() {
    m_strDir = paths::Trim(m_strDir);
    return m_strDir;
}

void CJournalPage::SetDir(const std::string& dir) {
    m_strDir = paths::Trim(dir);
}

void CJournalPage::ShowRoleText(bool server) {
    m_nDocumentId = server ? IDR_RTF_JOURNAL_SERVER : IDR_RTF_JOURNAL_CLIENT;
    if (m_text.GetSafeHwnd() == nullptr)
        return;
    // 0 and -1 select the whole text, the range that WM_CLEAR works on, so the old document goes
    // before the new one loads.
    m_text.SendMessage(EM_SETSEL, 0, -1);
    m_text.SendMessage(WM_CLEAR);
    m_text.LoadRtf(m_nDocumentId);
}

BOOL CJournalPage::OnInitDialog() {
    if (!fw::CDialog::OnInitDialog())
        return FALSE;
    // An id of 0 loads nothing, and the text area stays empty until ShowRoleText is called.
    CreatePageText(*this, IDC_JOURNAL_PLACEHOLDER, IDC_JOURNAL_TEXT, m_nDocumentId, m_text);
    m_background.HighContrast().Keep(m_text, GetDlgItem(IDC_JOURNAL_GROUP));
    m_field.Prepare(*this);
    m_background.Prepare(m_picture);
    return TRUE;
}

void CJournalPage::DoDataExchange(fw::CDataExchange* pDX) {
    m_field.Exchange(pDX, m_strDir);
}

void CJournalPage::OnBrowse() {
    // From the stored directory: text typed since the last exchange is not the start.
    pickers::CFolderBrowser browser(m_strDir, kBrowseFlags, m_codePage, this);
    browser.SetTitle(fw::LoadStr(IDS_BROWSE_JOURNAL));
    if (browser.DoModal() != IDOK)
        return;
    // Only a folder the system opens under the name the page would keep.
    const paths::PickedPath picked = paths::ReadPickedPath(
        browser.GetPath(), browser.NameHeld(), std::string(),
        {IDS_JOURNAL_BAD_CHARS, IDS_JOURNAL_NOT_FOUND, IDS_NOT_SAVED}, m_codePage);
    if (picked.refusal != 0) {
        m_messages.ShowMessage(picked.refusal, base::kMbIconError);
        return;
    }
    // An empty path that was not refused leaves the stored directory as it was.
    if (picked.path.empty())
        return;
    m_strDir = picked.path;
    // Overwrites the field, including text typed there but not yet read into m_strDir.
    UpdateData(FALSE);
}

bool CJournalPage::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    m_field.OnMessage(msg);
    // What the background answers, such as WM_PAINT with a picture loaded, does not reach the base
    // class.
    if (m_background.OnMessage(m_hWnd, msg, wp, lp, result))
        return true;
    return fw::CDialog::OnMessage(msg, wp, lp, result);
}

bool CJournalPage::OnCommand(WORD id, WORD code, HWND control) {
    if (m_field.IsBrowse(id, code)) {
        OnBrowse();
        return true;
    }
    return fw::CDialog::OnCommand(id, code, control);
}

} // namespace pages
