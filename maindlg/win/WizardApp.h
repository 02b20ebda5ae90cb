#pragma once
#include <string>
#include "base/Messages.h"
#include "config/LanSettings.h"
#include "maindlg/WizardFlow.h"
#include "paths/CodePage.h"
#include "paths/FileSystem.h"

namespace maindlg {

// What the wizard's flow takes from the application: the settings record with its working
// pairs, the messages, the default locations (looked up anew on each call), the code page and
// the file system, and saving.
class WizardApp {
public:
    virtual ~WizardApp() = default;
    virtual config::LanSettings& Settings() = 0;
    virtual base::Messages& Messages() = 0;
    virtual std::string DefaultJournalDir() const = 0;
    virtual std::string DefaultAddressBook() const = 0;
    // The system's code page, made once for the whole run.
    virtual const paths::CodePage& CodePage() const = 0;
    // The file system that the checks and the address book page ask, one for the whole run.
    virtual const paths::FileSystem& Files() const = 0;
    // Gets the file system ready for the checks while the user reads a page that has one.
    virtual void PrepareFiles() = 0;
    // True when every value was written.
    virtual bool Save(const SaveArgs& args) = 0;
};

} // namespace maindlg
