// The start-up sequence of the application object against the real registry: the guard before
// everything, a refused installation that never reaches the wizard, the six copies that the
// wizard starts from, an accepted start that runs the wizard and ends with it, and the default
// data locations below the real application-data folder.
#include "app/LanAssistApp.h"
#include "config/RegistryLayout.h"
#include "framework/StringTable.h"
#include "paths/PathChecks.h"
#include "res/resource.h"
#include "support/DialogTemplate.h"
#include "support/ProgramDriver.h"
#include "support/RegistrySandbox.h"
#include "support/WizardDriver.h"
#include "TestResources.h"
#include <shlobj.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace testing_support;

namespace {

struct Copies {
    std::string journalDir;
    std::string addressBook;
};

// The six copies that start-up fills, as the wizard reads them.
struct SixCopies {
    std::string journalDirAtStart, journalDirClient, journalDirServer;
    std::string addressBookAtStart, addressBookClient, addressBookServer;
};

SixCopies CopiesOf(app::CLanAssistApp& app) {
    // The order has to match the fields of SixCopies. All of them are strings, so two swapped
    // getters would compile and only blur which copy is wrong.
    return {app.GetJournalDirAtStart(),  app.GetJournalDirClient(),  app.GetJournalDirServer(),
            app.GetAddressBookAtStart(), app.GetAddressBookClient(), app.GetAddressBookServer()};
}

// Compares six copies with two values: before the user changes anything, the copies for the start,
// the client and the server are the same.
void ExpectSixCopies(const SixCopies& seen, const Copies& expected, const std::string& what) {
    EXPECT_EQ(seen.journalDirAtStart, expected.journalDir) << what;
    EXPECT_EQ(seen.journalDirClient, expected.journalDir) << what;
    EXPECT_EQ(seen.journalDirServer, expected.journalDir) << what;
    EXPECT_EQ(seen.addressBookAtStart, expected.addressBook) << what;
    EXPECT_EQ(seen.addressBookClient, expected.addressBook) << what;
    EXPECT_EQ(seen.addressBookServer, expected.addressBook) << what;
}

// The real start-up with its messages recorded, and answered with OK unless the test shows the
// real boxes to answer them itself.
class RecordingApp : public app::CLanAssistApp {
public:
    // Records first and answers afterwards, so a message is in the list even while its box is
    // still open. Without boxes the answer is OK at once and start-up does not wait for anyone.
    int ShowMessage(unsigned stringId, unsigned flags) override {
        m_shown.push_back({stringId, flags});
        return m_bShowBoxes ? app::CLanAssistApp::ShowMessage(stringId, flags) : base::kIdOk;
    }

    bool m_bShowBoxes = false;
    // String id and flags in the order shown. The tests compare the whole list or its size, so a
    // message too many is noticed as well.
    std::vector<std::pair<unsigned, unsigned>> m_shown;
};

Entry UserInstallation() {
    return Sz(kUser, config::kInstallKey, config::kSystemDirValue, "C:\\Programme\\KAPLO! 32");
}

Entry UserChannel(const char* name, DWORD number) {
    return Dword(kUser, config::kFaxKey, name, number);
}

// The instance class that the wizard's template names, registered once for the whole program.
bool InstanceClassRegistered(app::CLanAssistApp& app) {
    WNDCLASSA registered = {};
    // Asks before registering, because Windows refuses a second registration of the same class
    // name in one process. The tests that need the class can therefore run in any order, or alone.
    return GetClassInfoA(app.m_hInstance, INSTANCE_CLASS_NAME, &registered) ||
           app.InitApplication();
}

TEST(StartUpSequence, ASecondStartRestoresTheRunningWizardBeforeLookingForTheInstallation) {
    RegistrySandbox sandbox; // no installation key at all, which would be refused
    ASSERT_TRUE(sandbox.Ready());
    RecordingApp app;
    ASSERT_TRUE(InstanceClassRegistered(app));
    // Plays the wizard that is already running: a dialog whose class is the one the start-up guard
    // looks for.
    HWND running = testing_support::CreateFromTemplate(IDD_TEST_INSTANCE);
    ASSERT_NE(running, nullptr);
    ShowWindow(running, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(running));

    EXPECT_EQ(app.InitInstance(), TRUE) << "the framework's loop ends at once without a window";
    EXPECT_TRUE(app.m_shown.empty()) << "a second start shows nothing";
    // The version is still at its starting value, so the step that determines it was not reached.
    EXPECT_EQ(app.m_dwComCtlVersion, app::kComCtlVersionUnknown)
        << "the start-up went on past the guard, towards the wizard";
    EXPECT_FALSE(IsIconic(running)) << "the running wizard is restored";
    EXPECT_EQ(app.m_strJournalDir, config::kUnknownPath) << "nothing was loaded";
    // Must go before the next test, whose own start-up would otherwise find this window and take
    // itself for a second start.
    DestroyWindow(running);
}

TEST(StartUpSequence, ARefusedInstallationNeverReachesTheWizard) {
    struct Case {
        const char* what;
        std::vector<Entry> seed;
        unsigned message;
    };
    // In the second row the per-machine key exists but has no value. A missing value records no
    // id, so the message is still the one for the empty per-user entry.
    const Case cases[] = {
        {"no installation key", {}, IDS_ERR_NO_INSTALLATION},
        {"an empty per-user SystemDir, the per-machine key without one",
         {Sz(kUser, config::kInstallKey, config::kSystemDirValue, ""),
          KeyOnly(kMachine32, config::kInstallKey)},
         IDS_ERR_EMPTY_ENTRY},
    };
    for (const Case& c : cases) {
        RegistrySandbox sandbox;
        ASSERT_TRUE(sandbox.Ready()) << c.what;
        ASSERT_TRUE(PutAll(c.seed)) << c.what;
        RecordingApp app;
        // Calls the preparation alone instead of InitInstance, so that a start accepted by mistake
        // fails the check and does not open a wizard that nobody closes.
        EXPECT_FALSE(app.PrepareWizard()) << c.what << ": the wizard would run";
        ASSERT_EQ(app.m_shown.size(), 1u) << c.what;
        EXPECT_EQ(app.m_shown[0].first, c.message) << c.what;
        EXPECT_EQ(app.m_shown[0].second, base::kMbIconExclamation) << c.what;
    }
}

TEST(StartUpSequence, TheWizardStartsWithTheSixCopiesOfTheStoredSettings) {
    const std::string journalPrompt = fw::LoadStr(IDS_PROMPT_JOURNAL);
    const std::string bookPrompt = fw::LoadStr(IDS_PROMPT_ADDRESSBOOK);
    // Were the prompts empty, the rows that expect them could not tell a prompt from a path left
    // empty.
    ASSERT_FALSE(journalPrompt.empty());
    ASSERT_FALSE(bookPrompt.empty());
    // Four zeros make a client, role 0. They have to be stored: without any channel values the
    // result is a server on both channels, as the last row shows.
    const std::vector<Entry> clientChannels = {
        UserChannel(config::kReceive1Value, 0), UserChannel(config::kReceive2Value, 0),
        UserChannel(config::kSend1Value, 0), UserChannel(config::kSend2Value, 0)};
    // Receiving and sending on the first channel only makes role 1 with channel choice 0.
    const std::vector<Entry> oneChannel = {
        UserChannel(config::kReceive1Value, 1), UserChannel(config::kReceive2Value, 0),
        UserChannel(config::kSend1Value, 1), UserChannel(config::kSend2Value, 0)};

    struct Case {
        const char* what;
        std::vector<Entry> seed;
        Copies copies;
        int role;
        // For a server, 0 means the first channel alone and 1 both channels. A client has 0 here
        // too, so the number says nothing without the role.
        int channelChoice;
    };
    const std::vector<Entry> blankPaths = {
        Sz(kUser, config::kAddressBookKey, config::kAddressBookValue, "   "),
        Sz(kUser, config::kFaxKey, config::kJournalDirValue, " \t ")};
    std::vector<Entry> blankClient = blankPaths;
    blankClient.insert(blankClient.end(), clientChannels.begin(), clientChannels.end());
    std::vector<Entry> paddedServer = {
        Sz(kUser, config::kAddressBookKey, config::kAddressBookValue, "  N:\\KAPLO\\Adressen.dbf "),
        Sz(kUser, config::kFaxKey, config::kJournalDirValue, "\tN:\\KAPLO\\Journal  ")};
    paddedServer.insert(paddedServer.end(), oneChannel.begin(), oneChannel.end());

    const Case cases[] = {
        {"blank-padded paths come back trimmed",
         paddedServer,
         {"N:\\KAPLO\\Journal", "N:\\KAPLO\\Adressen.dbf"},
         1,
         0},
        {"missing paths become the prompt texts; a loaded client has channels 0",
         clientChannels,
         {journalPrompt, bookPrompt},
         0,
         0},
        {"paths of blanks only count as empty", blankClient, {journalPrompt, bookPrompt}, 0, 0},
        {"an empty per-user path falls back to the per-machine one of the 32-bit view; no "
         "channel values make a server on both channels",
         {Sz(kUser, config::kFaxKey, config::kJournalDirValue, ""),
          Sz(kMachine32, config::kFaxKey, config::kJournalDirValue, "N:\\Maschine"),
          Sz(kMachine32, config::kAddressBookKey, config::kAddressBookValue, "N:\\Maschine.dbf"),
          Sz(kMachine64, config::kAddressBookKey, config::kAddressBookValue, "N:\\64.dbf")},
         {"N:\\Maschine", "N:\\Maschine.dbf"},
         1,
         1},
    };
    for (const Case& c : cases) {
        RegistrySandbox sandbox;
        ASSERT_TRUE(sandbox.Ready()) << c.what;
        // The installation goes in first for each row; without it PrepareWizard would refuse
        // before any of the settings were loaded.
        ASSERT_TRUE(PutAll({UserInstallation()}) && PutAll(c.seed)) << c.what;
        RecordingApp app;
        ASSERT_TRUE(app.PrepareWizard()) << c.what << ": the wizard would not run";
        EXPECT_TRUE(app.m_shown.empty()) << c.what;
        ExpectSixCopies(CopiesOf(app), c.copies, c.what);
        EXPECT_EQ(app.m_nRole, c.role) << c.what;
        EXPECT_EQ(app.m_nChannels, c.channelChoice) << c.what;
    }
}

// The per-user key is there without its value, so the per-machine SystemDir has to decide.
TEST(StartUpSequence, APerMachineInstallationOfThe32BitViewIsAccepted) {
    RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.Ready());
    // The 64-bit view holds an installation that would be refused, were it read.
    ASSERT_TRUE(PutAll({KeyOnly(kUser, config::kInstallKey),
                        Sz(kMachine32, config::kInstallKey, config::kSystemDirValue, "C:\\KAPLO"),
                        Sz(kMachine64, config::kInstallKey, config::kSystemDirValue, "")}));
    RecordingApp app;
    EXPECT_TRUE(app.PrepareWizard());
    EXPECT_TRUE(app.m_shown.empty());
}

// The whole start-up of an accepted installation, with the wizard driven from a second thread
// as a user would end it at once: Cancel, and Yes to the question.
TEST(StartUpSequence, AnAcceptedStartRunsTheWizardAndTheProgramEndsAfterIt) {
    RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.Ready());
    ASSERT_TRUE(PutAll({UserInstallation()}));
    RecordingApp app;
    ASSERT_TRUE(InstanceClassRegistered(app));
    // The wizard's question has to be a real box here, because the second thread answers it as a
    // user would.
    app.m_bShowBoxes = true;
    std::vector<std::string> faults;
    bool shown = false;
    // A thread of its own is needed because InitInstance does not return while the wizard runs.
    std::thread user([&] {
        const testing_support::RunningProgram thisProcess;
        testing_support::WizardDriver wizard(
            thisProcess, [&](const std::string& why) { faults.push_back(why); });
        shown = wizard.Show() && wizard.Shows(testing_support::Page::Welcome);
        // Cancel is clicked even if the welcome page was not seen. Were it left out after a failed
        // check, the wizard would stay open and InitInstance would never return.
        if (wizard.Click(IDCANCEL))
            wizard.Answer(IDYES);
    });
    EXPECT_EQ(app.InitInstance(), FALSE) << "the program ends after the wizard";
    // Has to come before shown and faults are read: the other thread writes both without a lock,
    // and the join is what makes its writes visible here.
    user.join();
    EXPECT_TRUE(shown) << "the wizard did not run";
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
    // Exactly one message in the whole run: the question on Cancel. An accepted installation adds
    // none of its own.
    const std::vector<std::pair<unsigned, unsigned>> asked = {
        {IDS_ASK_CANCEL, base::kMbYesNoQuestion}};
    EXPECT_EQ(app.m_shown, asked);
}

TEST(StartUp, TheRecordStartsWithTheLoadedPathsUnknown) {
    app::CLanAssistApp app;
    EXPECT_EQ(app.m_strJournalDir, config::kUnknownPath);
    EXPECT_EQ(app.m_strAddressBook, config::kUnknownPath);
    EXPECT_EQ(app.m_nRole, 0);
    EXPECT_EQ(app.m_nChannels, 0);
    // The six copies start empty, unlike the loaded paths, which start as kUnknownPath; they are
    // filled only by start-up.
    ExpectSixCopies(CopiesOf(app), {"", ""}, "before start-up");
}

std::string AppDataFolder() {
    char buffer[MAX_PATH] = {};
    // The flag has Windows create the folder if the profile lacks it. On failure the result is
    // empty, which the test checks before it builds its expected paths.
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, buffer)))
        return std::string();
    return buffer;
}

TEST(DefaultLocations, LieBelowTheRealApplicationDataFolderAndAreNotCreated) {
    const std::string folder = AppDataFolder();
    ASSERT_FALSE(folder.empty());
    const std::string book = folder + "\\" + paths::kBookFileName;
    app::CLanAssistApp app;
    EXPECT_EQ(app.GetFolderPath(config::kAppDataFolderId), folder);
    EXPECT_EQ(app.GetDefaultJournalDir(), folder + "\\KAPLO!\\Fax");
    EXPECT_EQ(app.GetDefaultAddressBook(), book);
    // Asked only after both defaults were fetched, to show that working out a path creates
    // nothing. This holds only for a profile that has neither the folder nor the book beforehand.
    EXPECT_EQ(GetFileAttributesA((folder + "\\KAPLO!").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(book.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(DefaultLocations, AnUnknownFolderIdGivesAnEmptyPath) {
    app::CLanAssistApp app;
    // A folder that cannot be found gives an empty string and no error, so a caller has to test
    // for it before appending a name.
    EXPECT_EQ(app.GetFolderPath(0x00FF), "");
}

} // namespace
