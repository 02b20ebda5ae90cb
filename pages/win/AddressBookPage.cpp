/*
 * Keeps an address book path in step with an edit field and lets the user replace it through a
 * file chooser. The path lives in m_strFile: UpdateData(TRUE) reads the field into it and
 * UpdateData(FALSE) shows it, both through DoDataExchange. OnBrowse reads the field, runs the
 * chooser, has the result checked and creates the file if it is not there; only then does it store
 * and show the new path.
 */
#include "pages/win/AddressBookPage.h"
#include "framework/StringTable.h"
#include "pages/win/PageText.h"
#include "pages/win/PathField.h"
#include "paths/PathChecks.h"
#include "paths/PathText.h"
#include "paths/PickedPath.h"
#include "paths/Trim.h"
#include "pickers/win/FileDialog_Extend.h"
#include "res/resource.h"

namespace pages {

namespace {

// OFN_FILEMUSTEXIST is left out: a name without a file can be chosen, and OnBrowse creates it.
constexpr DWORD kChooserFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                                OFN_CREATEPROMPT | OFN_NONETWORKBUTTON;
// The filter when the string table has none.
constexpr char kBuiltInFilter[] = "dBASE-Dateien (*.dbf)|*.dbf|Alle Dateien (*.*)|*.*||";

} // namespace

CAddressBookPage::CAddressBookPage(widgets::CPagePicture& picture, DWORD comCtlVersion,
                                   base::Messages& messages, const paths::CodePage& codePage,
                                   const paths::FileSystem& files,
                                   const HighContrastSetting& highContrast)
    : fw::CDialog(IDD_PAGE_ADDRESSBOOK), m_picture(picture),
      m_field(IDC_ADDRESSBOOK_FILE, IDC_ADDRESSBOOK_BROWSE, IDS_TIP_BROWSE_ADDRESSBOOK,
              comCtlVersion),
      m_background(IDC_ADDRESSBOOK_FILE, IDC_ADDRESSBOOK_GROUP, highContrast), m_messages(messages),
      m_codePage(codePage), m_files(files) {}

std::string CAddressBookPage::GetFile() {
    // Gives the stored value, not the field's present text: what was typed after the last
    // UpdateData(TRUE) is not in it.
    m_strFile = paths::Trim(m_strFile);
    return m_strFile;
}

void CAddressBookPage::SetFile(const std::string& file) {
    m_strFile = paths::Trim(file);
}

BOOL CAddressBookPage::OnInitDialog() {
    if (!fw::CDialog::OnInitDialog())
        return FALSE;
    CreatePageText(*this, IDC_ADDRESSBOOK_PLACEHOLDER, IDC_ADDRESSBOOK_TEXT, IDR_RTF_ADDRESSBOOK,
                   m_text);
    // Keep applies the scheme's colours at once when high contrast is on, so the text area is
    // created before it.
    m_background.HighContrast().Keep(m_text, GetDlgItem(IDC_ADDRESSBOOK_GROUP));
    m_field.Prepare(*this);
    m_background.Prepare(m_picture);
    return TRUE;
}

void CAddressBookPage::DoDataExchange(fw::CDataExchange* pDX) {
    m_field.Exchange(pDX, m_strFile);
}

bool CAddressBookPage::Exists(const std::string& path) const {
    return m_files.AttributesOf(path) != paths::kInvalidAttributes;
}

void CAddressBookPage::OnBrowse() {
    // Fetches the typed path first, so that the chooser starts from what the field shows, not from
    // an older value.
    UpdateData(TRUE);
    const paths::CodePage& codePage = m_codePage;
    std::string folder;
    std::string name;
    if (Exists(m_strFile)) {
        folder = paths::GetDirPart(m_strFile, codePage);
        name = paths::GetNamePart(m_strFile, codePage);
    } else {
        // The chooser then gets no start folder or name. Only the member is emptied; the field
        // keeps its text until UpdateData(FALSE).
        m_strFile.clear();
    }
    std::string filter = fw::LoadStr(IDS_CHOOSER_FILTER);
    if (filter.empty())
        filter = kBuiltInFilter;

    pickers::CFileDialog_Extend chooser(kChooserFlags, filter, folder, name, codePage, nullptr);
    chooser.SetLookInLabel(fw::LoadStr(IDS_CHOOSER_LOOKIN));
    chooser.SetNameLabel(fw::LoadStr(IDS_CHOOSER_NAME));
    chooser.SetTypeLabel(fw::LoadStr(IDS_CHOOSER_TYPE));
    chooser.SetOkText(fw::LoadStr(IDS_CHOOSER_OK));
    chooser.SetCancelText(fw::LoadStr(IDS_CHOOSER_CANCEL));
    // The chooser keeps its own copy of the title for as long as it runs.
    chooser.SetTitle(fw::LoadStr(IDS_CHOOSER_TITLE));
    if (chooser.DoModal() != IDOK)
        return;

    // A name typed with a final full stop is the file the chooser found without it; a name
    // the page could not keep as it is, or that names no file, is refused before it is made.
    const paths::PickedPath picked = paths::ReadPickedPath(
        chooser.GetFolder() + chooser.GetFileName(), chooser.NameHeld(), paths::kBookExt,
        {IDS_BOOK_BAD_CHARS, IDS_BOOK_NOT_FOUND, IDS_NOT_SAVED}, codePage);
    // A refusal is the id of the message to show, 0 if the path was accepted. Returning here skips
    // UpdateData(FALSE), so the field keeps its text.
    if (picked.refusal != 0) {
        m_messages.ShowMessage(picked.refusal, base::kMbIconError);
        return;
    }
    const std::string& path = picked.path;
    // A file made meanwhile by someone else counts as made, and stays as it is.
    if (Exists(path) || m_files.CreateEmptyFile(path)) {
        m_strFile = path;
    } else {
        m_messages.ShowMessage(IDS_BOOK_NOT_CREATED, base::kMbIconError);
        // The UpdateData(FALSE) below then empties the field too, so that it does not name a file
        // that could not be made.
        m_strFile.clear();
    }
    UpdateData(FALSE);
}

bool CAddressBookPage::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    m_field.OnMessage(msg);
    // Runs before the base class, so on WM_INITDIALOG the high-contrast setting has been read
    // again by the time the base class gets the message.
    if (m_background.OnMessage(m_hWnd, msg, wp, lp, result))
        return true;
    return fw::CDialog::OnMessage(msg, wp, lp, result);
}

bool CAddressBookPage::OnCommand(WORD id, WORD code, HWND control) {
    if (m_field.IsBrowse(id, code)) {
        OnBrowse();
        return true;
    }
    return fw::CDialog::OnCommand(id, code, control);
}

} // namespace pages
