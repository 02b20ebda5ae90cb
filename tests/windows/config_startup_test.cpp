// Start-up through the settings against the real registry: the six copies that the wizard
// starts from, and the default data locations below the real application-data folder.
#include "app/LanAssistApp.h"
#include "config/RegistryLayout.h"
#include "framework/StringTable.h"
#include "support/RegistrySandbox.h"
#include <shlobj.h>
#include <gtest/gtest.h>

using namespace registry_sandbox;

namespace {

struct Copies {
    std::string journalDir;
    std::string addressBook;
};

// The six copies that start-up fills, as the wizard reads them.
void ExpectSixCopies(CLanAssistApp& app, const Copies& expected, const char* what) {
    EXPECT_EQ(app.GetJournalDirAtStart(), expected.journalDir) << what;
    EXPECT_EQ(app.GetJournalDirClient(), expected.journalDir) << what;
    EXPECT_EQ(app.GetJournalDirServer(), expected.journalDir) << what;
    EXPECT_EQ(app.GetAddressBookAtStart(), expected.addressBook) << what;
    EXPECT_EQ(app.GetAddressBookClient(), expected.addressBook) << what;
    EXPECT_EQ(app.GetAddressBookServer(), expected.addressBook) << what;
}

Entry UserInstallation() {
    return Sz(HKEY_CURRENT_USER, config::kInstallKey, config::kSystemDirValue,
              "C:\\Programme\\KAPLO! 32");
}

Entry UserChannel(const char* name, DWORD number) {
    return Dword(HKEY_CURRENT_USER, config::kFaxKey, name, number);
}

TEST(StartUp, FillsTheSixCopiesFromTheStoredSettings) {
    const std::string journalPrompt = fw::LoadStr(550);
    const std::string bookPrompt = fw::LoadStr(551);
    ASSERT_FALSE(journalPrompt.empty());
    ASSERT_FALSE(bookPrompt.empty());
    const std::vector<Entry> clientChannels = {
        UserChannel(config::kReceive1Value, 0), UserChannel(config::kReceive2Value, 0),
        UserChannel(config::kSend1Value, 0), UserChannel(config::kSend2Value, 0)};
    const std::vector<Entry> oneChannel = {
        UserChannel(config::kReceive1Value, 1), UserChannel(config::kReceive2Value, 0),
        UserChannel(config::kSend1Value, 1), UserChannel(config::kSend2Value, 0)};

    struct Case {
        const char* what;
        std::vector<Entry> paths;
        std::vector<Entry> channels;
        Copies copies;
        int role;
        int channelChoice;
    };
    const Case cases[] = {
        {"blank-padded paths come back trimmed",
         {Sz(HKEY_CURRENT_USER, config::kAddressBookKey, config::kAddressBookValue,
             "  N:\\KAPLO\\Adressen.dbf "),
          Sz(HKEY_CURRENT_USER, config::kFaxKey, config::kJournalDirValue,
             "\tN:\\KAPLO\\Journal  ")},
         oneChannel,
         {"N:\\KAPLO\\Journal", "N:\\KAPLO\\Adressen.dbf"},
         1,
         0},
        {"missing paths become the prompt texts; a loaded client has channels 0",
         {},
         clientChannels,
         {journalPrompt, bookPrompt},
         0,
         0},
        {"paths of blanks only count as empty",
         {Sz(HKEY_CURRENT_USER, config::kAddressBookKey, config::kAddressBookValue, "   "),
          Sz(HKEY_CURRENT_USER, config::kFaxKey, config::kJournalDirValue, " \t ")},
         clientChannels,
         {journalPrompt, bookPrompt},
         0,
         0},
        {"an empty per-user path falls back to the per-machine one; no channel values make a "
         "server on both channels",
         {Sz(HKEY_CURRENT_USER, config::kFaxKey, config::kJournalDirValue, ""),
          Sz(HKEY_LOCAL_MACHINE, config::kFaxKey, config::kJournalDirValue, "N:\\Maschine"),
          Sz(HKEY_LOCAL_MACHINE, config::kAddressBookKey, config::kAddressBookValue,
             "N:\\Maschine.dbf")},
         {},
         {"N:\\Maschine", "N:\\Maschine.dbf"},
         1,
         1},
    };
    for (const Case& c : cases) {
        RegistrySandbox sandbox;
        ASSERT_TRUE(PutAll({UserInstallation()}) && PutAll(c.paths) && PutAll(c.channels))
            << c.what;
        CLanAssistApp app;
        ASSERT_TRUE(app.LoadStartupSettings()) << c.what;
        ExpectSixCopies(app, c.copies, c.what);
        EXPECT_EQ(app.m_strJournalDir, c.copies.journalDir) << c.what;
        EXPECT_EQ(app.m_strAddressBook, c.copies.addressBook) << c.what;
        EXPECT_EQ(app.m_nRole, c.role) << c.what;
        EXPECT_EQ(app.m_nChannels, c.channelChoice) << c.what;
    }
}

TEST(StartUp, TheRecordStartsWithTheLoadedPathsUnknown) {
    CLanAssistApp app;
    EXPECT_EQ(app.m_strJournalDir, "<unbekannt>");
    EXPECT_EQ(app.m_strAddressBook, "<unbekannt>");
    EXPECT_EQ(app.m_nRole, 0);
    EXPECT_EQ(app.m_nChannels, 0);
    ExpectSixCopies(app, {"", ""}, "before start-up");
}

std::string AppDataFolder() {
    char buffer[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, buffer)))
        return std::string();
    return buffer;
}

TEST(DefaultLocations, LieBelowTheRealApplicationDataFolderAndAreNotCreated) {
    const std::string folder = AppDataFolder();
    ASSERT_FALSE(folder.empty());
    CLanAssistApp app;
    EXPECT_EQ(app.GetFolderPath(0x801A), folder);
    EXPECT_EQ(app.GetDefaultJournalDir(), folder + "\\KAPLO!\\Fax");
    EXPECT_EQ(app.GetDefaultAddressBook(), folder + "\\KaploAdr.dbf");
    EXPECT_EQ(GetFileAttributesA((folder + "\\KAPLO!").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA((folder + "\\KaploAdr.dbf").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(DefaultLocations, AnUnknownFolderIdGivesAnEmptyPath) {
    CLanAssistApp app;
    EXPECT_EQ(app.GetFolderPath(0x00FF), "");
}

} // namespace
