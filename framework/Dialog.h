#pragma once
#include "framework/Wnd.h"
#include <string>
#include <vector>

namespace fw {

class CDialog;

// One run of a dialog's data exchange: the dialog and the direction.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;
};

// Text of an edit field (or any control) <-> text member.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// Index of the checked button in the radio group that starts at control id <-> int member
// (-1: none checked).
void DDX_Radio(CDataExchange* pDX, int id, int& value);
// Makes the window object a view of the control (once; later exchanges keep it) until the
// dialog's window is destroyed.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// Registers a window class under the name that behaves as the system's dialog class, so that
// a template naming it in its CLASS statement makes a dialog that FindWindow can find by
// that name. False when the class cannot be registered.
bool RegisterDialogClass(HINSTANCE instance, const char* name, HICON icon);

// A dialog from a template, modal (DoModal) or modeless (Create). Messages reach one
// virtual handler, OnMessage, which derived classes override and chain to their base.
// A child dialog hands OK and Cancel to the dialog that hosts it and never ends itself.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // The result of EndDialog; -1 when the dialog could not run or the run has failed.
    INT_PTR DoModal();
    // Creates the dialog as a modeless window (a child when its template says so).
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL DestroyWindow();
    void EndDialog(INT_PTR result);
    // FALSE only when the dialog has no window.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

protected:
    // Handles one message; returns true when handled and puts the message's answer in result.
    // Unhandled messages get the dialog manager's default handling.
    virtual bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // Command from a control or menu; true when handled.
    virtual bool OnCommand(WORD id, WORD code, HWND control);

    UINT m_nTemplateId;
    CWnd* m_pParentWnd;

private:
    friend void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    HWND OwnerForModal() const;
    bool IsChildDialog() const;

    // Views attached by data exchange: they name controls of this window only.
    std::vector<CWnd*> m_attached;
};

} // namespace fw
