/*
 * Keeps the paths of a run trimmed and sets up their working copies. PrepareCopies runs once the
 * loaded paths are in place; after that the pairs for client and server change independently of
 * each other and of the start values.
 */
#include "config/LanSettings.h"
#include "paths/Trim.h"

namespace config {

namespace {

// Writes the trimmed text back before returning it, which is why the getters built on it cannot be
// const.
std::string TrimInPlace(std::string& field) {
    field = paths::Trim(field);
    return field;
}

} // namespace

std::string LanSettings::GetJournalDirAtStart() {
    return TrimInPlace(m_strJournalDirAtStart);
}
std::string LanSettings::GetAddressBookAtStart() {
    return TrimInPlace(m_strAddressBookAtStart);
}
std::string LanSettings::GetJournalDirClient() {
    return TrimInPlace(m_strJournalDirClient);
}
std::string LanSettings::GetJournalDirServer() {
    return TrimInPlace(m_strJournalDirServer);
}
std::string LanSettings::GetAddressBookClient() {
    return TrimInPlace(m_strAddressBookClient);
}
std::string LanSettings::GetAddressBookServer() {
    return TrimInPlace(m_strAddressBookServer);
}

void LanSettings::SetJournalDirClient(const std::string& text) {
    m_strJournalDirClient = paths::Trim(text);
}
void LanSettings::SetJournalDirServer(const std::string& text) {
    m_strJournalDirServer = paths::Trim(text);
}
void LanSettings::SetAddressBookClient(const std::string& text) {
    m_strAddressBookClient = paths::Trim(text);
}
void LanSettings::SetAddressBookServer(const std::string& text) {
    m_strAddressBookServer = paths::Trim(text);
}

void PrepareCopies(LanSettings& settings, const std::string& journalDirPrompt,
                   const std::string& addressBookPrompt) {
    // The prompts must go in before the copying below: an empty loaded address book then shows the
    // prompt in its start value and in both role copies. The preset kUnknownPath is not empty, so
    // it would be copied as it stands.
    if (settings.m_strAddressBook.empty())
        settings.m_strAddressBook = addressBookPrompt;
    if (settings.m_strJournalDir.empty())
        settings.m_strJournalDir = journalDirPrompt;
    settings.m_strAddressBookAtStart = settings.m_strAddressBook;
    settings.m_strJournalDirAtStart = settings.m_strJournalDir;
    settings.m_strJournalDirClient = settings.m_strJournalDir;
    settings.m_strAddressBookClient = settings.m_strAddressBook;
    settings.m_strJournalDirServer = settings.m_strJournalDir;
    settings.m_strAddressBookServer = settings.m_strAddressBook;
}

} // namespace config
