#pragma once
#include "app/InstanceApp.h"
#include "config/LanSettings.h"
#include <string>

// The one application object: start-up sequence, the settings record with its trimming
// accessors (from config::LanSettings), loading and saving the settings, the default data
// locations and message boxes.
class CLanAssistApp : public CInstanceApp, public config::LanSettings {
public:
    CLanAssistApp();

    BOOL InitInstance() override;

    // Shows string-table entry id with the program's title, modal to the wizard while it
    // runs; returns the pressed button.
    int ShowMessage(UINT id, UINT flags);

    // Checks the installation and reads the stored settings into the given fields; false, after
    // the message that says why, when the program must end (then nothing is changed).
    bool LoadSettings(std::string& addressBook, std::string& journalDir, int& role, int& channels);
    // Writes the paths, and the four channel values when writeChannels is set, under the
    // current user; false at the first write that fails.
    bool SaveSettings(const std::string& addressBook, const std::string& journalDir,
                      bool writeChannels, int role, int both);

    // The application-data folder followed by "\KAPLO!\Fax" and by "\KaploAdr.dbf"; each call
    // looks the folder up anew.
    std::string GetDefaultJournalDir() const;
    std::string GetDefaultAddressBook() const;

    // Loads the settings into the record, puts the prompt texts into empty paths and fills
    // the start values and the working copies; false when the program must end.
    bool LoadStartupSettings();

protected:
    // Runs the wizard on the prepared record; it returns when the wizard has closed.
    virtual void RunWizard();
};

// The current application object.
CLanAssistApp* GetLanAssistApp();
