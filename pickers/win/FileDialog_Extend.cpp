#include "pickers/win/FileDialog_Extend.h"
#include "pickers/PickerText.h"
#include <dlgs.h>

namespace pickers {

namespace {
// Blanks, so that the caption is empty until a title is set, rather than the system's own.
constexpr const char* kBlankTitle = "                  ";
} // namespace

CFileDialog_Extend::CFileDialog_Extend(DWORD flags, const std::string& filter,
                                       const std::string& initialDir,
                                       const std::string& initialName,
                                       const paths::CodePage& codePage, fw::CWnd* parent)
    : CFileDialog(flags, filter, codePage, parent), m_strTitle(kBlankTitle),
      m_strInitialDir(initialDir) {
    m_ofn.lpstrTitle = m_strTitle.c_str();
    // A null pointer leaves the choice of the starting folder to the system.
    m_ofn.lpstrInitialDir = m_strInitialDir.empty() ? nullptr : m_strInitialDir.c_str();
    SetInitialName(initialName);
}

void CFileDialog_Extend::SetTitle(const std::string& text) {
    m_strTitle = text;
    // The assignment may have moved the text to another buffer, so the pointer is taken again.
    m_ofn.lpstrTitle = m_strTitle.c_str();
}

std::string CFileDialog_Extend::GetFolder() const {
    return FolderOf(GetPathName(), m_codePage);
}

void CFileDialog_Extend::OnInitDialog() {
    // Runs from the hook after m_hWnd is set, which SetControlText needs to reach the dialog.
    SetControlText(IDOK, m_strOkText);
    SetControlText(IDCANCEL, m_strCancelText);
    SetControlText(stc4, m_strLookInLabel);
    SetControlText(stc3, m_strNameLabel);
    SetControlText(stc2, m_strTypeLabel);
}

} // namespace pickers
