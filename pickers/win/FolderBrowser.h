#pragma once
#include <windows.h>
#include <shlobj.h>
#include <string>
#include "framework/Wnd.h"
#include "paths/CodePage.h"

namespace pickers {

// The shell's browse-for-folder dialog opening at a given folder, with the selection in its
// status line and the chosen folder as a path; owns the shell's record, its texts and buffers.
class CFolderBrowser {
public:
    // An empty initial path selects nothing; the code page cuts the status line between
    // characters; without a parent the browser is owned as a modal window without parent is
    // (see fw::ModalOwner).
    CFolderBrowser(const std::string& initialPath, UINT flags, const paths::CodePage& codePage,
                   fw::CWnd* parent);
    virtual ~CFolderBrowser() = default;
    CFolderBrowser(const CFolderBrowser&) = delete;
    CFolderBrowser& operator=(const CFolderBrowser&) = delete;

    // IDOK when the user chose a folder that has a file-system path, else IDCANCEL.
    int DoModal();
    // The prompt above the folder tree.
    void SetTitle(const std::string& text);
    // The dialog's caption; empty keeps the shell's own.
    void SetCaption(const std::string& text);
    // The chosen folder after IDOK; empty when the code page cannot hold its name.
    std::string GetPath() const { return m_strPath; }
    // After IDOK: false when the system code page lacks a character of the chosen folder's
    // path, which then has no ANSI name of its own.
    bool NameHeld() const { return m_bNameHeld; }

protected:
    virtual void OnInitialized();

    // Sends the status line's text, shortened.
    void SetStatus(const std::string& path) const;

    BROWSEINFOA m_bi;
    std::string m_strInitialPath;
    std::string m_strPath;
    std::string m_strCaption;
    std::string m_strTitle;
    char m_szDisplayName[MAX_PATH];
    HWND m_hDlg = nullptr;
    bool m_bNameHeld = true;
    bool m_bOwnedByParent = false;

private:
    static int CALLBACK BrowseCallbackProc(HWND dlg, UINT msg, LPARAM lp, LPARAM data);
    void OnBrowseMessage(HWND dlg, UINT msg, LPARAM lp);
    void OnSelChanged(LPITEMIDLIST item);

    const paths::CodePage& m_codePage;
};

} // namespace pickers
