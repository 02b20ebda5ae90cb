#pragma once
#include "maindlg/win/WizardApp.h"
#include "paths/CodePage.h"
#include "paths/win/WinCheckTexts.h"
#include "wizard/WizardDlg.h"

namespace pages {
class CAddressBookPage;
class CJournalPage;
class CRolePage;
} // namespace pages

namespace maindlg {

class CLanAssistPages;

// The program's one window: the wizard with the German captions, the program icon, the
// system-menu entry that opens the About box, and the flow over the role, journal and address
// book pages: the checks, the working pair of each role and the finish.
class CLanAssistDlg : public wizard::CWizardDlg {
public:
    // Adds the pages in their wizard order; they outlive the wizard.
    CLanAssistDlg(WizardApp& app, CLanAssistPages& pages);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnBack() override;
    void OnCancel() override;

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void AddAboutEntry();
    void PaintIcon();

    // Completes and checks the entry of the path page shown; true when the wizard may move on.
    bool AcceptShownEntry();
    // The role's working pair into both path pages, with the journal text of the role.
    void ShowRolePair();
    // The entries of both path pages into the working pair of the role chosen now.
    void StoreRolePair();
    void Finish();

    // Shared resource icon: the system keeps it, nothing to release.
    HICON m_icon;
    // The application outlives its wizard.
    WizardApp& m_app;
    pages::CRolePage& m_role;
    pages::CJournalPage& m_journal;
    pages::CAddressBookPage& m_addressBook;
    paths::WinCheckTexts m_texts;
    const paths::CodePage& m_codePage;
};

} // namespace maindlg
