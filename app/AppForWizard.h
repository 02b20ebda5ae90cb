#pragma once
#include "maindlg/win/WizardApp.h"
#include "paths/win/WaitingFileSystem.h"

namespace app {

class CLanAssistApp;

// The application as the wizard's flow sees it; owns the file system of the run.
class CAppForWizard final : public maindlg::WizardApp {
public:
    explicit CAppForWizard(CLanAssistApp& app);
    config::LanSettings& Settings() override;
    base::Messages& Messages() override;
    std::string DefaultJournalDir() const override;
    std::string DefaultAddressBook() const override;
    const paths::CodePage& CodePage() const override;
    const paths::FileSystem& Files() const override { return m_files; }
    void PrepareFiles() override { m_files.Prepare(); }
    bool Save(const maindlg::SaveArgs& args) override;
    // The window that stays the user's while a call on a share waits.
    void WaitIn(fw::WaitHost* host) { m_files.WaitIn(host); }

private:
    CLanAssistApp& m_app;
    paths::WaitingFileSystem m_files;
};

} // namespace app
