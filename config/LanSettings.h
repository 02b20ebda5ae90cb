#pragma once
#include <string>
#include "base/Roles.h"

namespace config {

// What the two loaded paths hold before the settings are loaded.
constexpr const char* kUnknownPath = "<unbekannt>";

// The settings held for the whole run: the loaded role, channel choice and paths, the paths as
// the wizard started, and one working pair of paths per role. The accessors trim.
struct LanSettings {
    int m_nRole = base::kRoleClient;
    int m_nChannels = 0;
    std::string m_strJournalDir = kUnknownPath;
    std::string m_strAddressBook = kUnknownPath;
    std::string m_strJournalDirAtStart;
    std::string m_strAddressBookAtStart;
    std::string m_strJournalDirClient;
    std::string m_strJournalDirServer;
    std::string m_strAddressBookClient;
    std::string m_strAddressBookServer;

    // Each getter trims its field in place and returns a copy; each setter stores the text
    // trimmed.
    std::string GetJournalDirAtStart();
    std::string GetAddressBookAtStart();
    std::string GetJournalDirClient();
    std::string GetJournalDirServer();
    std::string GetAddressBookClient();
    std::string GetAddressBookServer();
    void SetJournalDirClient(const std::string& text);
    void SetJournalDirServer(const std::string& text);
    void SetAddressBookClient(const std::string& text);
    void SetAddressBookServer(const std::string& text);
};

// The start-up step after loading: the prompt texts into empty loaded paths, then the loaded
// paths into the two start values and the four working copies.
void PrepareCopies(LanSettings& settings, const std::string& journalDirPrompt,
                   const std::string& addressBookPrompt);

} // namespace config
