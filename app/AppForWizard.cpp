/*
 * Forwards what the wizard asks for to the application object, held by reference and so needed for
 * as long as this adapter lives; only the file system is created here.
 */
#include "app/AppForWizard.h"
#include <memory>
#include "app/LanAssistApp.h"
#include "paths/win/WinFileSystem.h"

namespace app {

CAppForWizard::CAppForWizard(CLanAssistApp& app)
    : m_app(app), m_files(std::make_shared<paths::WinFileSystem>()) {}

config::LanSettings& CAppForWizard::Settings() {
    return m_app;
}

base::Messages& CAppForWizard::Messages() {
    return m_app;
}

std::string CAppForWizard::DefaultJournalDir() const {
    return m_app.GetDefaultJournalDir();
}

std::string CAppForWizard::DefaultAddressBook() const {
    return m_app.GetDefaultAddressBook();
}

const paths::CodePage& CAppForWizard::CodePage() const {
    return m_app.GetCodePage();
}

bool CAppForWizard::Save(const maindlg::SaveArgs& args) {
    // args.changed decides whether the channel values are written along with the two paths.
    return m_app.SaveSettings(args.addressBook, args.journalDir, args.changed, args.role,
                              args.both);
}

} // namespace app
