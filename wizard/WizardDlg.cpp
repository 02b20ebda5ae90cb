#include "wizard/WizardDlg.h"
#include "framework/WinApp.h"
#include "res/resource.h"

namespace wizard {

namespace {
// Makes the window of the page after the shown one; a timer's message comes only once nothing
// is left to paint. It comes a little later still, so that the thread answers at once whoever
// asks right after a page was drawn, and the user, who reads for far longer, never waits.
constexpr UINT_PTR kCreatePagesTimer = 0x5747;
constexpr UINT kCreateNextPageAfterMs = 100;
} // namespace

CWizardFrame::~CWizardFrame() = default;

CWizardDlg::CWizardDlg()
    : fw::CDialog(IDD_WIZARD), m_title("Wizard"), m_backText("<< &Back"), m_nextText("&Next >>"),
      m_endText("&End"), m_cancelText("&Cancel"), m_wait(*this) {
    m_wait.SetText("Waiting for %1 ...");
}

void CWizardDlg::AddPage(fw::CDialog* page, UINT templateId) {
    m_pages.push_back(page);
    m_templateIds.push_back(templateId);
}

fw::CDialog* CWizardDlg::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return m_pages[static_cast<size_t>(index)];
}

bool CWizardDlg::CreatePage(int index) {
    fw::CDialog* page = GetPage(index);
    if (page == nullptr)
        return false;
    const auto at = static_cast<size_t>(index);
    if (at < m_created.size() && !m_created[at]) {
        m_created[at] = true;
        if (page->Create(m_templateIds[at], this) && m_bPlaced)
            page->SetWindowPos(nullptr, m_area.left, m_area.top, m_area.right - m_area.left,
                               m_area.bottom - m_area.top, SWP_NOZORDER);
    }
    return page->GetSafeHwnd() != nullptr;
}

void CWizardDlg::ActivatePage(int index) {
    fw::CDialog* shown = GetPage(m_current);
    // A page whose window could not be created has no entries to give and must not hold
    // the wizard on a page nobody sees.
    if (shown != nullptr && shown->GetSafeHwnd() != nullptr) {
        shown->UpdateData(TRUE);
        shown->ShowWindow(SW_HIDE);
    }
    m_current = index;
    if (CreatePage(index))
        GetPage(index)->ShowWindow(SW_SHOW);
    // The user moves one page at a time: the next page is made while the user reads this one,
    // and a page nobody goes to costs nothing.
    const auto next = static_cast<size_t>(index + 1);
    if (index >= 0 && next < m_created.size() && !m_created[next] && m_hWnd != nullptr)
        SetTimer(m_hWnd, kCreatePagesTimer, kCreateNextPageAfterMs, nullptr);
}

void CWizardDlg::DestroyPages() {
    m_created.assign(m_pages.size(), true);
    if (m_hWnd != nullptr)
        KillTimer(m_hWnd, kCreatePagesTimer);
    for (fw::CDialog* page : m_pages)
        if (page != nullptr)
            page->DestroyWindow();
}

void CWizardDlg::DoDataExchange(fw::CDataExchange* pDX) {
    fw::CDialog::DoDataExchange(pDX);
    fw::DDX_Control(pDX, IDC_WIZARD_FRAME, m_frame);
}

BOOL CWizardDlg::OnInitDialog() {
    fw::CDialog::OnInitDialog();
    SetIcon(LoadIconA(fw::GetResourceHandle(), MAKEINTRESOURCEA(IDI_LANASSIST)), FALSE);

    // A run of the same object again starts with no page shown and no page window made.
    m_current = -1;
    m_wait.Start();
    m_created.assign(m_pages.size(), false);
    if (!m_pages.empty()) {
        // Without the page area the pages keep the place their templates give them.
        m_bPlaced = m_frame.GetWindowRect(&m_area) != FALSE;
        if (m_bPlaced)
            ScreenToClient(&m_area);
        // The pages lie under the page area's frame among the wizard's children: shown, the
        // frame would draw its lines across the page whenever it repaints on its own.
        if (m_bPlaced)
            m_frame.ShowWindow(SW_HIDE);
        ActivatePage(0);
    }

    // The arrow keys move inside a group, and the pages' controls come before the buttons
    // among the wizard's: the row of buttons starts a group, so that a page's last group ends
    // there, and ends at the control after it, the line under the pages, so that the focus
    // does not go onto that line.
    fw::AddStyle(GetDlgItem(IDOK), WS_GROUP);
    fw::AddStyle(::GetWindow(GetDlgItem(IDC_WIZARD_BACK), GW_HWNDNEXT), WS_GROUP);

    SetWindowText(m_title);
    SetDlgItemText(IDC_WIZARD_BACK, m_backText);
    SetDlgItemText(IDCANCEL, m_cancelText);
    ShowButtonsForPosition();
    return TRUE;
}

void CWizardDlg::ShowButtonsForPosition() {
    ::EnableWindow(GetDlgItem(IDC_WIZARD_BACK), m_current > 0);
    const std::string& caption = m_current == GetPageCount() - 1 ? m_endText : m_nextText;
    // A button draws itself anew on every new text, even the same one: a move between two
    // inner pages repaints only what changes.
    if (GetDlgItemText(IDOK) != caption)
        SetDlgItemText(IDOK, caption);
}

void CWizardDlg::OnOK() {
    const int count = GetPageCount();
    if (m_current < count - 1) {
        ActivatePage(m_current + 1);
        ShowButtonsForPosition();
        return;
    }
    for (fw::CDialog* page : m_pages)
        if (page != nullptr)
            page->UpdateData(TRUE);
    m_current = count;
}

void CWizardDlg::ReturnToLastPage() {
    m_current = GetPageCount() - 1;
    ShowButtonsForPosition();
}

void CWizardDlg::OnBack() {
    if (m_current > 0) {
        ActivatePage(m_current - 1);
        ShowButtonsForPosition();
    } else {
        ::EnableWindow(GetDlgItem(IDC_WIZARD_BACK), FALSE);
    }
}

void CWizardDlg::OnCancel() {
    m_wait.Leave();
    DestroyPages();
    fw::CDialog::OnCancel();
}

bool CWizardDlg::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_SETCURSOR &&
        m_wait.SetsCursor(reinterpret_cast<HWND>(wp), static_cast<short>(LOWORD(lp)), result))
        return true;
    if (msg == WM_SYSCOLORCHANGE || msg == WM_SETTINGCHANGE)
        for (fw::CDialog* page : m_pages)
            if (page != nullptr && page->GetSafeHwnd() != nullptr)
                page->SendMessage(msg, wp, lp);
    if (msg != WM_TIMER || wp != kCreatePagesTimer)
        return fw::CDialog::OnMessage(msg, wp, lp, result);
    KillTimer(m_hWnd, kCreatePagesTimer);
    CreatePage(m_current + 1);
    result = 0;
    return true;
}

bool CWizardDlg::OnCommand(WORD id, WORD code, HWND control) {
    if (id == IDC_WIZARD_BACK && code == BN_CLICKED) {
        OnBack();
        return true;
    }
    return fw::CDialog::OnCommand(id, code, control);
}

} // namespace wizard
