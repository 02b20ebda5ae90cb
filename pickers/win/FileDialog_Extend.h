#pragma once
#include "pickers/win/FileDialog.h"
#include <string>

namespace pickers {

// The address book file chooser: the open-file dialog with its caption, button captions and
// field labels of our own, opening in a given folder with a given name; owns those texts.
class CFileDialog_Extend : public CFileDialog {
public:
    CFileDialog_Extend(DWORD flags, const std::string& filter, const std::string& initialDir,
                       const std::string& initialName, const paths::CodePage& codePage,
                       fw::CWnd* parent);

    void SetOkText(const std::string& text) { m_strOkText = text; }
    void SetCancelText(const std::string& text) { m_strCancelText = text; }
    void SetTypeLabel(const std::string& text) { m_strTypeLabel = text; }
    void SetNameLabel(const std::string& text) { m_strNameLabel = text; }
    void SetLookInLabel(const std::string& text) { m_strLookInLabel = text; }
    void SetTitle(const std::string& text);

    // The folder of the chosen file with its final backslash; empty when the path has none.
    std::string GetFolder() const;

protected:
    void OnInitDialog() override;

private:
    std::string m_strOkText;
    std::string m_strCancelText;
    std::string m_strTypeLabel;
    std::string m_strNameLabel;
    std::string m_strLookInLabel;
    std::string m_strTitle;
    std::string m_strInitialDir;
};

} // namespace pickers
