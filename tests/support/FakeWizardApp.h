#pragma once
#include <string>
#include <utility>
#include <vector>
#include "base/Messages.h"
#include "config/LanSettings.h"
#include "maindlg/WizardFlow.h"
#include "maindlg/win/WizardApp.h"
#include "paths/win/WinCodePage.h"
#include "paths/win/WinFileSystem.h"

namespace testing_support {

// The application as the main wizard's flow sees it, for tests that run that wizard: settings
// in memory, the test's messages, fixed default locations, the system's code page and file system,
// and every save recorded and answered as the test sets. Header-only: the test support links only
// the framework.
class FakeWizardApp : public maindlg::WizardApp {
public:
    explicit FakeWizardApp(base::Messages& messages, std::string defaultJournalDir = {},
                           std::string defaultAddressBook = {})
        : m_messages(messages), m_strDefaultJournalDir(std::move(defaultJournalDir)),
          m_strDefaultAddressBook(std::move(defaultAddressBook)) {}

    config::LanSettings& Settings() override { return m_settings; }
    base::Messages& Messages() override { return m_messages; }
    std::string DefaultJournalDir() const override { return m_strDefaultJournalDir; }
    std::string DefaultAddressBook() const override { return m_strDefaultAddressBook; }
    const paths::CodePage& CodePage() const override { return m_codePage; }
    const paths::FileSystem& Files() const override { return m_files; }
    void PrepareFiles() override {}
    bool Save(const maindlg::SaveArgs& args) override {
        m_saved.push_back(args);
        return m_bSaveSucceeds;
    }

    config::LanSettings m_settings;
    bool m_bSaveSucceeds = true;
    std::vector<maindlg::SaveArgs> m_saved;

private:
    base::Messages& m_messages;
    std::string m_strDefaultJournalDir;
    std::string m_strDefaultAddressBook;
    paths::WinCodePage m_codePage;
    paths::WinFileSystem m_files;
};

} // namespace testing_support
