#pragma once
#include "app/InstanceApp.h"
#include "base/Messages.h"
#include "config/LanSettings.h"
#include <string>

namespace app {

// The one application object: start-up sequence, the settings record with its trimming
// accessors (from config::LanSettings), loading and saving the settings, the default data
// locations and the program's message boxes.
class CLanAssistApp : public CInstanceApp, public config::LanSettings, public base::Messages {
public:
    CLanAssistApp();

    // The start-up: the second-start guard, then the wizard on the prepared record.
    BOOL InitInstance() override;
    // Checks the installation, reads the stored settings into the record and makes the working
    // copies the wizard starts from; false, after the message that says why, when the program
    // must end.
    bool PrepareWizard();
    // Runs the wizard on the prepared record; it returns when the wizard has closed.
    void RunWizard();
    // Tells the user of the failed run with message 1011, without owner: the wizard is gone.
    void OnFatalError() override;

    // Shows string-table entry stringId with the program's title, modal to the wizard while
    // it runs; returns the pressed button.
    int ShowMessage(unsigned stringId, unsigned flags) override;

    // Checks the installation and reads the stored settings into the given fields; false, after
    // the message that says why, when the program must end (then nothing is changed).
    bool LoadSettings(std::string& addressBook, std::string& journalDir, int& role, int& channels);
    // Writes the paths, and the four channel values when writeChannels is set, under the
    // current user: all or nothing; false, with the settings as they were, when one fails.
    bool SaveSettings(const std::string& addressBook, const std::string& journalDir,
                      bool writeChannels, int role, int both);

    // The application-data folder followed by "\KAPLO!\Fax" and by the address book's default
    // file name; each call looks the folder up anew.
    std::string GetDefaultJournalDir() const;
    std::string GetDefaultAddressBook() const;
};

} // namespace app
