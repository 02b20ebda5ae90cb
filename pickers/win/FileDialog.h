#pragma once
#include <windows.h>
#include <commdlg.h>
#include <string>
#include <vector>
#include "framework/Wnd.h"
#include "paths/CodePage.h"

namespace pickers {

// The system's open-file dialog, Explorer style with a hook: owns the dialog record, the
// filter in the system's form and the name buffer; views the running dialog while it is open.
class CFileDialog : public fw::CWnd {
public:
    // Room for the longest path the system has, its zero byte included: what comes back longer
    // than a path the program can open is refused with a message, not lost in silence.
    static constexpr std::size_t kNameBufferSize = 32768;

    // The filter in the form "description|pattern|...||", in the code page's texts. Without a
    // parent the dialog is owned as a modal dialog without parent is (see fw::ModalOwner).
    CFileDialog(DWORD flags, const std::string& filter, const paths::CodePage& codePage,
                fw::CWnd* parent);

    // IDOK when the user confirmed a file, IDCANCEL otherwise (also when the system's dialog
    // failed or the run has failed).
    INT_PTR DoModal();
    // The full path of the chosen file.
    std::string GetPathName() const { return m_fileName.data(); }
    // The name of the chosen file with its extension.
    std::string GetFileName() const;
    // After IDOK: false when the system code page lacks a character of the chosen file's path,
    // so that the path above holds the code page's stand-ins and names another file.
    bool NameHeld() const { return m_bNameHeld; }

protected:
    // Called when the dialog window is being initialised; m_hWnd is the dialog.
    virtual void OnInitDialog() {}
    // Sets the text of a control of the Explorer-style dialog.
    void SetControlText(int id, const std::string& text) const;
    // The file name the dialog opens with, whole or not at all.
    void SetInitialName(const std::string& name);

    OPENFILENAMEA m_ofn;
    const paths::CodePage& m_codePage;

private:
    static UINT_PTR CALLBACK HookProc(HWND hook, UINT msg, WPARAM wp, LPARAM lp);
    // Whether the code page holds the name the user confirmed, as the dialog has it.
    bool ConfirmedNameHeld() const;

    bool m_bOwnedByParent = false;
    bool m_bNameHeld = true;
    std::string m_strSystemFilter;
    std::vector<char> m_fileName;
};

} // namespace pickers
