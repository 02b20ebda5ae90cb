#include "pickers/win/FolderBrowser.h"
#include "framework/ComPtr.h"
#include "framework/RunGuard.h"
#include "framework/WinApp.h"
#include "pickers/PickerText.h"
#include "pickers/win/ShellNames.h"

namespace pickers {

namespace {
constexpr const char* kDefaultPrompt = "Current Selection";

bool PathOf(LPCITEMIDLIST item, char* path) {
    const auto toPath = ShellFunction<decltype(&SHGetPathFromIDListA)>("SHGetPathFromIDListA");
    return toPath != nullptr && toPath(item, path) != FALSE;
}
} // namespace

CFolderBrowser::CFolderBrowser(const std::string& initialPath, UINT flags,
                               const paths::CodePage& codePage, fw::CWnd* parent)
    : m_bi(), m_strInitialPath(initialPath), m_strTitle(kDefaultPrompt), m_szDisplayName(),
      m_codePage(codePage) {
    m_bi.hwndOwner = parent != nullptr ? parent->m_hWnd : nullptr;
    m_bOwnedByParent = parent != nullptr;
    m_bi.pidlRoot = nullptr;
    m_bi.pszDisplayName = m_szDisplayName;
    m_bi.lpszTitle = m_strTitle.c_str();
    m_bi.ulFlags = flags | BIF_STATUSTEXT;
    m_bi.lpfn = &CFolderBrowser::BrowseCallbackProc;
    m_bi.lParam = reinterpret_cast<LPARAM>(this);
}

int CFolderBrowser::DoModal() {
    int result = IDCANCEL;
    const bool ran = fw::RunModalLoop([&] {
        m_strPath = m_strInitialPath;
        const auto browse = ShellFunction<decltype(&SHBrowseForFolderA)>("SHBrowseForFolderA");
        const auto getMalloc = ShellFunction<decltype(&SHGetMalloc)>("SHGetMalloc");
        if (browse == nullptr || getMalloc == nullptr)
            return;
        // The system disables only the owner: without a parent the wizard must still be it.
        if (!m_bOwnedByParent)
            m_bi.hwndOwner = fw::ModalOwner();
        LPITEMIDLIST item = browse(&m_bi);
        m_hDlg = nullptr;
        // The folder's own name, whole: the ANSI answer cuts a long path and puts the code
        // page's stand-ins for characters it lacks.
        const WideText chosen = FileSystemPathOf(item);
        if (!chosen.empty()) {
            m_bNameHeld = ToAnsiExactly(chosen, m_strPath);
            if (!m_bNameHeld)
                m_strPath.clear();
            result = IDOK;
        }
        if (item != nullptr) {
            fw::ComPtr<IMalloc> allocator;
            if (SUCCEEDED(getMalloc(allocator.Receive())))
                allocator->Free(item);
        }
    });
    return ran ? result : IDCANCEL;
}

void CFolderBrowser::SetTitle(const std::string& text) {
    m_strTitle = text;
    // Assigning may move the string's buffer, and the record holds only a bare pointer to it, so
    // that pointer is renewed here.
    m_bi.lpszTitle = m_strTitle.c_str();
}

void CFolderBrowser::SetCaption(const std::string& text) {
    m_strCaption = text;
}

void CFolderBrowser::OnInitialized() {
    // TRUE says that the selection is given as a path string; FALSE would mean an item list.
    SendMessageA(m_hDlg, BFFM_SETSELECTIONA, TRUE,
                 reinterpret_cast<LPARAM>(m_strInitialPath.c_str()));
    SetStatus(m_strInitialPath);
    if (!m_strCaption.empty())
        SetWindowTextA(m_hDlg, m_strCaption.c_str());
}

void CFolderBrowser::OnSelChanged(LPITEMIDLIST item) {
    // A selection without a file-system path shows an empty status, not the one before.
    char path[MAX_PATH] = "";
    if (item != nullptr)
        PathOf(item, path);
    SetStatus(path);
}

void CFolderBrowser::OnBrowseMessage(HWND dlg, UINT msg, LPARAM lp) {
    m_hDlg = dlg;
    if (msg == BFFM_INITIALIZED)
        OnInitialized();
    else if (msg == BFFM_SELCHANGED)
        OnSelChanged(reinterpret_cast<LPITEMIDLIST>(lp));
}

void CFolderBrowser::SetStatus(const std::string& path) const {
    const std::string status = ShortenForStatus(path, m_codePage);
    SendMessageA(m_hDlg, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(status.c_str()));
}

int CALLBACK CFolderBrowser::BrowseCallbackProc(HWND dlg, UINT msg, LPARAM lp, LPARAM data) {
    fw::RunGuarded([&] { reinterpret_cast<CFolderBrowser*>(data)->OnBrowseMessage(dlg, msg, lp); });
    return 0;
}

} // namespace pickers
