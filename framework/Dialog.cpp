#include "framework/Dialog.h"
#include "framework/RunGuard.h"
#include "framework/WinApp.h"

namespace fw {

bool RegisterDialogClass(HINSTANCE instance, const char* name, HICON icon) {
    WNDCLASSA wc = {};
    if (!GetClassInfoA(nullptr, MAKEINTATOM(0x8002), &wc)) // the system's dialog class
        return false;
    wc.lpfnWndProc = DefDlgProcA;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = instance;
    wc.hIcon = icon;
    wc.lpszClassName = name;
    // A dialog repaints what changes itself; a resize must not repaint the whole window.
    wc.style &= ~static_cast<UINT>(CS_HREDRAW | CS_VREDRAW);
    return RegisterClassA(&wc) != 0;
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    HWND control = pDX->m_pDlgWnd->GetDlgItem(id);
    if (pDX->m_bSaveAndValidate)
        value = GetWindowTextOf(control);
    else
        SetWindowTextA(control, value.c_str());
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
    HWND button = pDX->m_pDlgWnd->GetDlgItem(id);
    if (button == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // The group runs from the first button to the next control that starts a group.
    int index = 0;
    for (HWND h = button; h != nullptr; h = GetWindow(h, GW_HWNDNEXT), ++index) {
        LONG_PTR style = GetWindowLongPtrA(h, GWL_STYLE);
        if (h != button && (style & WS_GROUP))
            break;
        if (pDX->m_bSaveAndValidate) {
            if (SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            SendMessageA(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (control.m_hWnd != nullptr)
        return;
    control.Attach(pDX->m_pDlgWnd->GetDlgItem(id));
    if (control.m_hWnd != nullptr)
        pDX->m_pDlgWnd->m_attached.push_back(&control);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nTemplateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    if (m_hWnd != nullptr && IsWindow(m_hWnd)) {
        SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, 0);
        ::DestroyWindow(m_hWnd);
    }
}

HWND CDialog::OwnerForModal() const {
    if (m_pParentWnd != nullptr)
        return m_pParentWnd->m_hWnd;
    return ModalOwner(this);
}

INT_PTR CDialog::DoModal() {
    INT_PTR result = -1;
    const bool ran = RunModalLoop([&] {
        result =
            DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(m_nTemplateId), OwnerForModal(),
                            &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
    });
    return ran ? result : -1;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    if (RunFailed())
        return FALSE;
    m_nTemplateId = templateId;
    m_pParentWnd = parent;
    HWND hwnd = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(templateId),
                                   parent != nullptr ? parent->m_hWnd : nullptr,
                                   &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
    // A window whose initialisation was cut short is no usable dialog.
    return hwnd != nullptr && !RunFailed();
}

BOOL CDialog::DestroyWindow() {
    if (m_hWnd == nullptr)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

void CDialog::EndDialog(INT_PTR result) {
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (m_hWnd == nullptr)
        return FALSE;
    CDataExchange dx(this, saveAndValidate != FALSE);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool CDialog::IsChildDialog() const {
    return (GetWindowLongPtrA(m_hWnd, GWL_STYLE) & WS_CHILD) != 0;
}

bool CDialog::OnCommand(WORD id, WORD code, HWND control) {
    if (code != BN_CLICKED || (id != IDOK && id != IDCANCEL))
        return false;
    if (IsChildDialog()) {
        // Enter and Escape inside a child reach it, not its host: a rich edit posts
        // WM_CLOSE to its parent on Escape, which the dialog manager turns into IDCANCEL.
        ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(id, code),
                       reinterpret_cast<LPARAM>(control));
        return true;
    }
    if (id == IDOK)
        OnOK();
    else
        OnCancel();
    return true;
}

bool CDialog::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case WM_INITDIALOG:
        result = OnInitDialog();
        return true;
    case WM_COMMAND:
        result = 0;
        return OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
    default:
        return false;
    }
}

namespace {

// Messages whose answer is the dialog procedure's own return value, not DWLP_MSGRESULT.
bool AnswersDirectly(UINT msg) {
    switch (msg) {
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
        return true;
    default:
        return false;
    }
}

} // namespace

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    CDialog* self = nullptr;
    if (msg == WM_INITDIALOG) {
        self = reinterpret_cast<CDialog*>(lp);
        self->m_hWnd = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<CDialog*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    }
    if (self == nullptr)
        return FALSE;

    LRESULT result = 0;
    bool handled = false;
    // After a handler was cut short its objects are half-changed: no handler runs again, and
    // the system's default handling takes the windows down.
    RunGuarded([&] { handled = self->OnMessage(msg, wp, lp, result); });

    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        self->m_hWnd = nullptr;
        // The controls are gone; a later run attaches the views to its own.
        for (CWnd* view : self->m_attached)
            view->Detach();
        self->m_attached.clear();
    }
    if (!handled)
        return FALSE;
    if (AnswersDirectly(msg))
        return static_cast<INT_PTR>(result);
    SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
    return TRUE;
}

} // namespace fw
