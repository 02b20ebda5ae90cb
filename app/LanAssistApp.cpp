#include "app/LanAssistApp.h"
#include "config/Settings.h"
#include "framework/StringTable.h"
#include "framework/Wnd.h"
#include "maindlg/win/LanAssistDlg.h"
#include "maindlg/win/LanAssistPages.h"
#include "maindlg/win/WizardApp.h"
#include "paths/win/WaitingFileSystem.h"
#include "paths/win/WinFileSystem.h"
#include "res/resource.h"
#include <commctrl.h>
#include <memory>
#include <ole2.h>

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

// The application as the wizard's flow sees it; owns the file system of the run.
class CAppForWizard final : public CWizardApp {
public:
    explicit CAppForWizard(CLanAssistApp& app)
        : m_app(app), m_files(std::make_shared<paths::WinFileSystem>()) {}
    config::LanSettings& Settings() override { return m_app; }
    base::Messages& Messages() override { return m_app; }
    std::string DefaultJournalDir() const override { return m_app.GetDefaultJournalDir(); }
    std::string DefaultAddressBook() const override { return m_app.GetDefaultAddressBook(); }
    const paths::CodePage& CodePage() const override { return m_app.GetCodePage(); }
    const paths::FileSystem& Files() const override { return m_files; }
    void PrepareFiles() override { m_files.Prepare(); }
    bool Save(const flow::SaveArgs& args) override {
        return m_app.SaveSettings(args.addressBook, args.journalDir, args.changed, args.role,
                                  args.both);
    }
    // The window that stays the user's while a call on a share waits.
    void WaitIn(fw::WaitHost* host) { m_files.WaitIn(host); }

private:
    CLanAssistApp& m_app;
    paths::WaitingFileSystem m_files;
};

// COM on this thread for as long as the wizard may run: the folder browser's new dialog style
// and the picture decoder need it on Windows.
class COleScope {
public:
    COleScope() : m_bInitialized(SUCCEEDED(OleInitialize(nullptr))) {}
    ~COleScope() {
        if (m_bInitialized)
            OleUninitialize();
    }
    COleScope(const COleScope&) = delete;
    COleScope& operator=(const COleScope&) = delete;

private:
    bool m_bInitialized;
};

} // namespace

CLanAssistApp::CLanAssistApp() : CInstanceApp(INSTANCE_CLASS_NAME) {}

BOOL CLanAssistApp::InitInstance() {
    if (!IsFirstInstance())
        return TRUE; // the running wizard has come to the front; nothing else to do
    COleScope ole;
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
    CLanAssistPages pages(forWizard, m_dwComCtlVersion);
    CLanAssistDlg wizard(forWizard, pages);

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
