#include "wizard/WizardWait.h"
#include "framework/StringTable.h"
#include "res/resource.h"

namespace wizard {

CWizardWait::CWizardWait(const fw::CWnd& wizard) : m_wizard(wizard) {}

HWND CWizardWait::Cancel() const {
    return m_wizard.GetDlgItem(IDCANCEL);
}

void CWizardWait::BeginWait() {
    m_bWaiting = true;
    const HWND cancel = Cancel();
    const HWND status = m_wizard.GetDlgItem(IDC_WIZARD_STATUS);
    m_hFocus = GetFocus();
    // Onto Cancel first: a disabled window's children lose the focus, and Enter and Space then
    // press the one button that works.
    if (cancel != nullptr)
        m_wizard.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(cancel), TRUE);
    m_disabled.clear();
    // The pages with their fields and browse buttons, Back and Next.
    for (HWND child = GetWindow(m_wizard.m_hWnd, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (child == cancel || child == status || !IsWindowEnabled(child))
            continue;
        EnableWindow(child, FALSE);
        m_disabled.push_back(child);
    }
}

void CWizardWait::ShowWaitingFor(const std::string& subject) {
    std::string text;
    if (!fw::FormatStr(m_strFormat, {subject}, text))
        return;
    m_wizard.SetDlgItemText(IDC_WIZARD_STATUS, text);
    ShowWindow(m_wizard.GetDlgItem(IDC_WIZARD_STATUS), SW_SHOWNA);
}

void CWizardWait::EndWait() {
    m_bWaiting = false;
    const HWND status = m_wizard.GetDlgItem(IDC_WIZARD_STATUS);
    ShowWindow(status, SW_HIDE);
    SetWindowTextA(status, "");
    // A page ended meanwhile is no window any more.
    for (HWND window : m_disabled)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    m_disabled.clear();
    // Back where the user left it, unless the user has moved it since.
    if (GetFocus() == Cancel() && m_hFocus != nullptr && IsWindow(m_hFocus) &&
        IsWindowVisible(m_hFocus))
        m_wizard.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_hFocus), TRUE);
    m_hFocus = nullptr;
}

bool CWizardWait::TakesDuringWait(const MSG& msg) const {
    // Cancel, and the window's frame: its close box, its menu, its move.
    return msg.hwnd == Cancel() || msg.hwnd == m_wizard.m_hWnd;
}

bool CWizardWait::Left() const {
    return m_bLeft || !IsWindow(m_wizard.m_hWnd);
}

bool CWizardWait::SetsCursor(HWND over, int hitTest, LRESULT& result) const {
    // Over a disabled window the system reports an error hit.
    if (!m_bWaiting || over == Cancel() || (hitTest != HTCLIENT && hitTest != HTERROR))
        return false;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    result = TRUE;
    return true;
}

} // namespace wizard
