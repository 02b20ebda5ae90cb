#pragma once
#include "wizard/WizardDlg.h"

// The program's one window: the wizard with the German captions, the program icon and the
// system-menu entry that opens the About box.
class CLanAssistDlg : public CWizardDlg {
public:
    explicit CLanAssistDlg(fw::CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

    // Shared resource icon: the system keeps it, nothing to release.
    HICON m_icon;

private:
    void AddAboutEntry();
    void PaintIcon();
};
