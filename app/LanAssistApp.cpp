#include "app/LanAssistApp.h"
#include "config/Settings.h"
#include "framework/StringTable.h"
#include "framework/Wnd.h"
#include "res/resource.h"
#include <commctrl.h>

namespace {

// Hands the settings code's messages to the application's message boxes.
class AppMessageShower : public config::MessageShower {
public:
    explicit AppMessageShower(CLanAssistApp& app) : m_app(app) {}
    int Show(unsigned stringId, unsigned flags) override {
        return m_app.ShowMessage(stringId, flags);
    }

private:
    CLanAssistApp& m_app;
};

} // namespace

CLanAssistApp::CLanAssistApp() : CInstanceApp("GEP_KAPLO_LAN_Vezodeviz") {}

BOOL CLanAssistApp::InitInstance() {
    if (!IsFirstInstance())
        return TRUE; // the running wizard has come to the front; nothing else to do
    InitCommonControls();
    if (!CInstanceApp::InitInstance())
        return FALSE;
    if (!LoadStartupSettings())
        return FALSE; // the user has seen why
    RunWizard();
    return FALSE;
}

bool CLanAssistApp::LoadStartupSettings() {
    if (!LoadSettings(m_strAddressBook, m_strJournalDir, m_nRole, m_nChannels))
        return false;
    config::PrepareCopies(*this, fw::LoadStr(IDS_PROMPT_JOURNAL),
                          fw::LoadStr(IDS_PROMPT_ADDRESSBOOK));
    return true;
}

void CLanAssistApp::RunWizard() {}

int CLanAssistApp::ShowMessage(UINT id, UINT flags) {
    std::string text = fw::LoadStr(id);
    std::string title = fw::LoadStr(IDS_APP_TITLE);
    HWND owner = nullptr;
    if (m_pMainWnd != nullptr)
        owner = m_pMainWnd->m_hWnd;
    return MessageBoxA(owner, text.c_str(), title.c_str(), flags);
}

bool CLanAssistApp::LoadSettings(std::string& addressBook, std::string& journalDir, int& role,
                                 int& channels) {
    AppMessageShower messages(*this);
    return config::LoadSettings(GetRegistry(), messages, addressBook, journalDir, role, channels);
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

CLanAssistApp* GetLanAssistApp() {
    return static_cast<CLanAssistApp*>(fw::GetApp());
}
