#include "pickers/win/FileDialog.h"
#include "framework/SystemLibrary.h"
#include "framework/RunGuard.h"
#include "framework/WinApp.h"
#include "pickers/PickerText.h"
#include "pickers/win/ShellNames.h"
#include <dlgs.h>
#include <cstring>

namespace pickers {

CFileDialog::CFileDialog(DWORD flags, const std::string& filter, const paths::CodePage& codePage,
                         fw::CWnd* parent)
    : m_ofn(), m_codePage(codePage), m_fileName(kNameBufferSize, '\0') {
    m_strSystemFilter = FilterForSystem(filter, m_codePage);
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = parent != nullptr ? parent->m_hWnd : nullptr;
    m_bOwnedByParent = parent != nullptr;
    m_ofn.hInstance = nullptr;
    m_ofn.lpstrFilter = filter.empty() ? nullptr : m_strSystemFilter.c_str();
    m_ofn.lpstrFile = m_fileName.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileName.size());
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLEHOOK;
    m_ofn.lpfnHook = &CFileDialog::HookProc;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
}

INT_PTR CFileDialog::DoModal() {
    BOOL chosen = FALSE;
    const bool ran = fw::RunModalLoop([&] {
        // The chooser's library is loaded when the user first asks for it.
        const auto open =
            fw::SystemFunction<decltype(&GetOpenFileNameA)>("comdlg32.dll", "GetOpenFileNameA");
        if (open == nullptr)
            return;
        // The system disables only the owner: without a parent the wizard must still be it, or
        // the user could end or save the wizard under the open chooser.
        if (!m_bOwnedByParent)
            m_ofn.hwndOwner = fw::ModalOwner();
        chosen = open(&m_ofn);
        m_hWnd = nullptr;
    });
    return ran && chosen ? IDOK : IDCANCEL;
}

std::string CFileDialog::GetFileName() const {
    const std::string path = GetPathName();
    if (m_ofn.nFileOffset >= path.size())
        return std::string();
    return path.substr(m_ofn.nFileOffset);
}

void CFileDialog::SetControlText(int id, const std::string& text) const {
    SendMessage(CDM_SETCONTROLTEXT, static_cast<WPARAM>(id),
                reinterpret_cast<LPARAM>(text.c_str()));
}

void CFileDialog::SetInitialName(const std::string& name) {
    const std::string copied = InitialNameFor(name, m_fileName.size());
    std::memcpy(m_fileName.data(), copied.c_str(), copied.size() + 1);
}

bool CFileDialog::ConfirmedNameHeld() const {
    // The dialog keeps the name in its own characters: the name field as typed or picked, and
    // the folder it is in as an item of the shell. What it hands the ANSI program is their
    // conversion, with a stand-in for each character the code page lacks.
    HWND field = ::GetDlgItem(m_hWnd, cmb13);
    if (field == nullptr)
        field = ::GetDlgItem(m_hWnd, edt1);
    const int length = field != nullptr ? GetWindowTextLengthW(field) : 0;
    WideText name(static_cast<std::size_t>(length) + 1, L'\0');
    if (length > 0)
        GetWindowTextW(field, name.data(), length + 1);
    name.resize(wcslen(name.data()));
    std::string ansi;
    if (!ToAnsiExactly(name, ansi))
        return false;
    // A name that starts at a root or a drive does not lie in the folder shown.
    if (!name.empty() && (name[0] == L'\\' || (name.size() > 1 && name[1] == L':')))
        return true;
    const LRESULT size = SendMessage(CDM_GETFOLDERIDLIST, 0, 0);
    if (size <= 0)
        return true;
    std::vector<BYTE> item(static_cast<std::size_t>(size), 0);
    if (SendMessage(CDM_GETFOLDERIDLIST, static_cast<WPARAM>(size),
                    reinterpret_cast<LPARAM>(item.data())) <= 0)
        return true;
    return ToAnsiExactly(FileSystemPathOf(reinterpret_cast<LPCITEMIDLIST>(item.data())), ansi);
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND hook, UINT msg, WPARAM, LPARAM lp) {
    // In Explorer style the hook is a child of the real dialog, and its WM_INITDIALOG carries
    // the dialog record.
    if (msg == WM_INITDIALOG) {
        auto* self =
            reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEA*>(lp)->lCustData);
        SetWindowLongPtrA(hook, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        fw::RunGuarded([&] {
            self->m_hWnd = GetParent(hook);
            self->OnInitDialog();
        });
        return 0;
    }
    // Told once the user confirmed a name, while the dialog still shows it.
    if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lp)->code == CDN_FILEOK) {
        auto* self = reinterpret_cast<CFileDialog*>(GetWindowLongPtrA(hook, GWLP_USERDATA));
        if (self != nullptr)
            fw::RunGuarded([&] { self->m_bNameHeld = self->ConfirmedNameHeld(); });
    }
    return 0;
}

} // namespace pickers
