#include "pickers/win/FileDialog.h"
#include "framework/SystemLibrary.h"
#include "framework/WinApp.h"
#include "pickers/PickerText.h"
#include <cstring>

CFileDialog::CFileDialog(DWORD flags, const std::string& filter, const paths::CodePage& codePage,
                         fw::CWnd* parent)
    : m_ofn(), m_codePage(codePage), m_szFileName() {
    m_strSystemFilter = pickers::FilterForSystem(filter, m_codePage);
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = parent != nullptr ? parent->m_hWnd : nullptr;
    m_bOwnedByParent = parent != nullptr;
    m_ofn.hInstance = nullptr;
    m_ofn.lpstrFilter = filter.empty() ? nullptr : m_strSystemFilter.c_str();
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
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
    const std::size_t length = std::strlen(m_szFileName);
    if (m_ofn.nFileOffset >= length)
        return std::string();
    return std::string(m_szFileName + m_ofn.nFileOffset);
}

void CFileDialog::SetControlText(int id, const std::string& text) const {
    SendMessage(CDM_SETCONTROLTEXT, static_cast<WPARAM>(id),
                reinterpret_cast<LPARAM>(text.c_str()));
}

void CFileDialog::SetInitialName(const std::string& name) {
    const std::string copied = pickers::InitialNameFor(name, sizeof(m_szFileName));
    std::memcpy(m_szFileName, copied.c_str(), copied.size() + 1);
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND hook, UINT msg, WPARAM, LPARAM lp) {
    // In Explorer style the hook is a child of the real dialog, and its WM_INITDIALOG carries
    // the dialog record.
    if (msg != WM_INITDIALOG)
        return 0;
    auto* self = reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEA*>(lp)->lCustData);
    fw::RunGuarded([&] {
        self->m_hWnd = GetParent(hook);
        self->OnInitDialog();
    });
    return 0;
}
