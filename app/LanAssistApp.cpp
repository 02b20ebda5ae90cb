#include "app/LanAssistApp.h"
#include "app/AppForWizard.h"
#include "config/Settings.h"
#include "framework/OleScope.h"
#include "framework/StringTable.h"
#include "framework/Wnd.h"
#include "maindlg/win/LanAssistDlg.h"
#include "maindlg/win/LanAssistPages.h"
#include "res/resource.h"
#include <commctrl.h>

namespace app {

namespace {

// The flags and answers that the message interface restates from the system.
static_assert(base::kMbIconError == MB_ICONERROR &&
                  base::kMbIconExclamation == MB_ICONEXCLAMATION &&
                  base::kMbYesNoQuestion == (MB_YESNO | MB_ICONQUESTION) &&
                  base::kMbYesNoCancelQuestion == (MB_YESNOCANCEL | MB_ICONQUESTION),
              "message box flags");
static_assert(base::kIdOk == IDOK && base::kIdCancel == IDCANCEL && base::kIdYes == IDYES &&
                  base::kIdNo == IDNO,
              "message box answers");

} // namespace

CLanAssistApp::CLanAssistApp() : CInstanceApp(INSTANCE_CLASS_NAME) {}

BOOL CLanAssistApp::InitInstance() {
    if (!IsFirstInstance())
        return TRUE; // the running wizard has come to the front; nothing else to do
    const fw::COleScope ole;
    InitCommonControls();
    if (CInstanceApp::InitInstance() && PrepareWizard())
        RunWizard();
    return FALSE;
}

bool CLanAssistApp::PrepareWizard() {
    if (!LoadSettings(m_strAddressBook, m_strJournalDir, m_nRole, m_nChannels))
        return false; // the user has seen why
    config::PrepareCopies(*this, fw::LoadStr(IDS_PROMPT_JOURNAL),
                          fw::LoadStr(IDS_PROMPT_ADDRESSBOOK));
    return true;
}

void CLanAssistApp::RunWizard() {
    CAppForWizard forWizard(*this);
    maindlg::CLanAssistPages pages(forWizard, m_dwComCtlVersion);
    maindlg::CLanAssistDlg wizard(forWizard, pages);

    m_pMainWnd = &wizard;
    forWizard.WaitIn(&wizard.Waiting());
    wizard.DoModal();
    forWizard.WaitIn(nullptr);
    wizard.DestroyPages();
    m_pMainWnd = nullptr;
}

void CLanAssistApp::OnFatalError() {
    // The wizard's window has ended with the loops, and its object may have too.
    m_pMainWnd = nullptr;
    ShowMessage(IDS_ERR_UNKNOWN, MB_ICONERROR | MB_OK);
}

int CLanAssistApp::ShowMessage(unsigned stringId, unsigned flags) {
    std::string text = fw::LoadStr(stringId);
    std::string title = fw::LoadStr(IDS_APP_TITLE);
    // Owned as every modal window without a parent is: by what the wizard shows last, so that
    // a box over another modal window leaves neither it nor the wizard taking input.
    return MessageBoxA(fw::ModalOwner(), text.c_str(), title.c_str(), flags);
}

bool CLanAssistApp::LoadSettings(std::string& addressBook, std::string& journalDir, int& role,
                                 int& channels) {
    return config::LoadSettings(GetRegistry(), *this, addressBook, journalDir, role, channels);
}

bool CLanAssistApp::SaveSettings(const std::string& addressBook, const std::string& journalDir,
                                 bool writeChannels, int role, int both) {
    return config::SaveSettings(GetRegistry(), addressBook, journalDir, writeChannels, role, both);
}

std::string CLanAssistApp::GetDefaultJournalDir() const {
    return config::GetDefaultJournalDir(*this);
}

std::string CLanAssistApp::GetDefaultAddressBook() const {
    return config::GetDefaultAddressBook(*this);
}

} // namespace app
