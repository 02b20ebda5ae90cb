/*
 * Checks how the LAN settings are loaded, saved and prepared at start-up, and how the default
 * locations are formed. Loading first looks up the installation value; if that records an error,
 * it shows one message and changes nothing, otherwise it reads two paths and turns four channel
 * values into a role and a channel choice. Saving goes the other way and either writes everything
 * it was asked to or leaves the earlier values in place. After a load, PrepareCopies puts prompt
 * texts into empty paths and fills the working copies. Tables build a store for each row, so rows
 * cannot affect each other.
 */
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "support/CodePageModels.h"
#include "config/DefaultLocations.h"
#include "config/LanSettings.h"
#include "support/MemoryRegistryStore.h"
#include "support/RecordingMessages.h"
#include "config/RegistryLayout.h"
#include "config/Settings.h"
#include "paths/PathChecks.h"
#include "res/resource.h"

using config::Hive;
using testing_support::MemoryRegistryStore;
using testing_support::RecordingMessages;

namespace {

// Stand-ins for the prompt texts of the string table.
const char* const kJournalPrompt = ">> Journal eingeben <<";
// \xE4 is the a with two dots in code page 1252. The escape ends there because the h after it is
// not a hexadecimal digit.
const char* const kAddressPrompt = ">> Adressbuch ausw\xE4hlen <<";
// The order is receive 1, receive 2, send 1, send 2; ChannelValuesGiveRoleAndChannelChoice pairs
// its numbers with these names by index, so both must change together.
const char* const kChannelValues[] = {config::kReceive1Value, config::kReceive2Value,
                                      config::kSend1Value, config::kSend2Value};

// A store with a working installation, the operations over it, and the settings they fill.
class SettingsTest : public ::testing::Test {
protected:
    // Without a readable installation value LoadSettings stops before it reads any setting. Tests
    // that load from a store of their own have to put this value in themselves.
    SettingsTest() {
        store.PutString(Hive::CurrentUser, config::kInstallKey, config::kSystemDirValue, "C:\\K");
    }
    void TearDown() override { EXPECT_EQ(store.OpenKeys(), 0) << "a key was not closed"; }

    // Hands the fields over in the order LoadSettings expects: address book before journal, role
    // before channels.
    bool Load() {
        return config::LoadSettings(registry, messages, settings.m_strAddressBook,
                                    settings.m_strJournalDir, settings.m_nRole,
                                    settings.m_nChannels);
    }
    // Asks the store directly and not through registry, so the check does not depend on the lookup
    // order of the reads.
    std::optional<std::uint32_t> UserDword(const std::string& name) const {
        return store.DwordAt(Hive::CurrentUser, config::kFaxKey, name);
    }

    // Has to be declared before registry, which is built from it.
    MemoryRegistryStore store;
    config::RegistryAccess registry{store, testing_support::CodePage1252()};
    RecordingMessages messages;
    config::LanSettings settings;
};

// What a hive holds under the installation key.
enum class Install { NoKey, NoValue, Valid, Empty, Expandable, TooLong, Unreadable };

// Puts one hive into the given state and leaves the other hive alone, so a test can combine any
// two states.
void Seed(MemoryRegistryStore& store, Hive hive, Install state) {
    const std::string& key = config::kInstallKey;
    switch (state) {
    // Nothing to do: the key is missing because the store starts out empty.
    case Install::NoKey:
        break;
    case Install::NoValue:
        store.AddKey(hive, key);
        break;
    case Install::Valid:
        store.PutString(hive, key, config::kSystemDirValue, "C:\\KAPLO");
        break;
    case Install::Empty:
        store.PutString(hive, key, config::kSystemDirValue, "");
        break;
    case Install::Expandable:
        // The bytes are a well-formed text with its zero byte, so the type is the only thing wrong
        // with the value.
        store.PutValue(hive, key, config::kSystemDirValue, config::kRegExpandSz,
                       {'%', 'X', '%', 0});
        break;
    case Install::TooLong:
        // One byte more than the 255 that can be read. Such a read fails without recording an
        // error id.
        store.PutString(hive, key, config::kSystemDirValue, std::string(256, 'k'));
        break;
    case Install::Unreadable:
        store.PutString(hive, key, config::kSystemDirValue, "C:\\KAPLO");
        // The same content as in the valid state; only the opening fails, which must look like a
        // missing key.
        store.FailOpen(hive, key);
        break;
    }
}

} // namespace

// The user's hive is read first and the machine's second, and a later failure replaces the id of
// an earlier one: an expandable user value and no machine key end with IDS_ERR_NO_INSTALLATION. A
// later success does not clear the id, so the same user value stops the program even when the
// machine's value is valid. A missing or overlong value records nothing, so two of these let the
// program go on with no usable value at all.
TEST(InstallationCheck, ShowsTheLastRecordedErrorOrGoesOn) {
    struct Case {
        Install user;
        Install machine;
        unsigned message; // 0: the program goes on
    };
    const std::vector<Case> cases = {
        {Install::NoKey, Install::Valid, IDS_ERR_NO_INSTALLATION},
        {Install::NoKey, Install::NoKey, IDS_ERR_NO_INSTALLATION},
        {Install::Unreadable, Install::Valid, IDS_ERR_NO_INSTALLATION},
        {Install::Expandable, Install::Valid, IDS_ERR_WRONG_TYPE},
        {Install::Expandable, Install::NoValue, IDS_ERR_WRONG_TYPE},
        {Install::Expandable, Install::NoKey, IDS_ERR_NO_INSTALLATION},
        {Install::Empty, Install::Valid, IDS_ERR_EMPTY_ENTRY},
        {Install::Empty, Install::NoValue, IDS_ERR_EMPTY_ENTRY},
        {Install::Empty, Install::NoKey, IDS_ERR_NO_INSTALLATION},
        {Install::NoValue, Install::NoValue, 0},
        {Install::NoValue, Install::Valid, 0},
        {Install::NoValue, Install::TooLong, 0},
        {Install::NoValue, Install::NoKey, IDS_ERR_NO_INSTALLATION},
        {Install::NoValue, Install::Expandable, IDS_ERR_WRONG_TYPE},
        {Install::NoValue, Install::Empty, IDS_ERR_EMPTY_ENTRY},
        {Install::TooLong, Install::Valid, 0},
        {Install::TooLong, Install::NoKey, IDS_ERR_NO_INSTALLATION},
        {Install::Valid, Install::NoKey, 0},
        {Install::Valid, Install::Expandable, 0},
    };
    for (const Case& c : cases) {
        MemoryRegistryStore store;
        Seed(store, Hive::CurrentUser, c.user);
        Seed(store, Hive::LocalMachine, c.machine);
        // Gives the load something to find after the check: a row that goes on must pick it up,
        // and a row that stops must not.
        store.PutString(Hive::CurrentUser, config::kFaxKey, config::kJournalDirValue, "X:\\Fax");
        config::RegistryAccess registry(store, testing_support::CodePage1252());
        RecordingMessages messages;
        // Start values that can be told from anything a load would store, so the checks below can
        // prove that a stopped load left all four alone.
        std::string addressBook = config::kUnknownPath;
        std::string journalDir = config::kUnknownPath;
        int role = 7;
        int channels = 7;
        // States appear in the row label by their position in Install, from 0 for NoKey to 6 for
        // Unreadable.
        const std::string row =
            "user " + std::to_string(int(c.user)) + ", machine " + std::to_string(int(c.machine));

        bool goesOn =
            config::LoadSettings(registry, messages, addressBook, journalDir, role, channels);
        EXPECT_EQ(goesOn, c.message == 0) << row;
        if (c.message == 0) {
            EXPECT_TRUE(messages.shown.empty()) << row;
            EXPECT_EQ(journalDir, "X:\\Fax") << row;
            // The remaining checks apply to the rows that stop with a message.
            continue;
        }
        // An assertion and not an expectation, because the next lines index the first message.
        ASSERT_EQ(messages.shown.size(), 1u) << row;
        EXPECT_EQ(messages.shown[0].first, c.message) << row;
        EXPECT_EQ(messages.shown[0].second, base::kMbIconExclamation) << row;
        EXPECT_EQ(addressBook, config::kUnknownPath) << row << ": nothing changes";
        EXPECT_EQ(journalDir, config::kUnknownPath) << row;
        EXPECT_EQ(role, 7) << row;
        EXPECT_EQ(channels, 7) << row;
    }
}

// Role from any non-zero channel value; both channels only for the exact value 1.
TEST_F(SettingsTest, ChannelValuesGiveRoleAndChannelChoice) {
    // Marks a value that is not stored, so that the load has to use its default.
    constexpr int kAbsent = -1;
    struct Case {
        int receive1, receive2, send1, send2;
        // The channel choice is an input as well as a result: a load can raise it to 1 but leaves
        // an earlier 1 standing.
        int channelsBefore;
        int role, channels;
    };
    // In these rows the choice becomes 1 when the second receive or the second send value is
    // exactly 1. So 1, 0, 1, 0 gives role 1 and choice 0, while 0, 0, 1, 1 gives 1 and 1. A 2
    // counts for the role but not for the choice: 2, 2, 0, 0 gives role 1 and choice 0.
    const std::vector<Case> cases = {
        {kAbsent, kAbsent, kAbsent, kAbsent, 0, 1, 1}, // defaults 0, 1, 1, 0
        {0, 0, 0, 0, 0, 0, 0},
        {1, 0, 1, 0, 0, 1, 0},
        {0, 0, 1, 1, 0, 1, 1},
        {0, 1, 1, 0, 0, 1, 1},
        {1, 1, 0, 0, 0, 1, 1},
        {1, 1, 1, 1, 0, 1, 1},
        {2, 2, 0, 0, 0, 1, 0},
        {1, 2, 1, 2, 0, 1, 0},
        {0, 0, 0, 2, 0, 1, 0},
        {kAbsent, 0, kAbsent, kAbsent, 0, 1, 0}, // 0, 0, 1, 0
        {1, 0, 1, 0, 1, 1, 1},                   // the choice is never set back to 0
        {0, 0, 0, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        MemoryRegistryStore s;
        s.PutString(Hive::CurrentUser, config::kInstallKey, config::kSystemDirValue, "C:\\K");
        // Same order as kChannelValues, which the loop below walks with the same index.
        const int values[] = {c.receive1, c.receive2, c.send1, c.send2};
        std::string row;
        for (int i = 0; i < 4; ++i) {
            if (values[i] != kAbsent)
                s.PutDword(Hive::CurrentUser, config::kFaxKey, kChannelValues[i], values[i]);
            row += std::to_string(values[i]) + " ";
        }
        config::RegistryAccess access(s, testing_support::CodePage1252());
        std::string addressBook, journalDir;
        // Neither 0 nor 1, so a role that the load failed to set would show. Unlike the channel
        // choice, the role is set anew by each load.
        int role = 7;
        int channels = c.channelsBefore;
        ASSERT_TRUE(
            config::LoadSettings(access, messages, addressBook, journalDir, role, channels));
        EXPECT_EQ(role, c.role) << row;
        EXPECT_EQ(channels, c.channels) << row;
    }
}

TEST_F(SettingsTest, LoadReadsTrimmedPathsPerUserThenPerMachine) {
    // An empty entry of the user counts as a failure, so the lookup moves on to the machine's
    // value, which comes back trimmed.
    store.PutString(Hive::CurrentUser, config::kFaxKey, config::kJournalDirValue, "");
    store.PutString(Hive::LocalMachine, config::kFaxKey, config::kJournalDirValue, "  M:\\Fax\t");
    store.PutString(Hive::CurrentUser, config::kAddressBookKey, config::kAddressBookValue,
                    " U:\\Adr.dbf ");
    store.PutString(Hive::LocalMachine, config::kAddressBookKey, config::kAddressBookValue,
                    "M:\\Adr.dbf");
    // These two values default to 1. Storing 0 for both makes all four channel values 0, which is
    // the only way to get role 0.
    store.PutDword(Hive::LocalMachine, config::kFaxKey, config::kReceive2Value, 0);
    store.PutDword(Hive::LocalMachine, config::kFaxKey, config::kSend1Value, 0);
    ASSERT_TRUE(Load());
    EXPECT_EQ(settings.m_strJournalDir, "M:\\Fax");
    EXPECT_EQ(settings.m_strAddressBook, "U:\\Adr.dbf");
    EXPECT_EQ(settings.m_nRole, 0) << "the machine's channel values count too";
    // The empty journal entry is met after the installation check, and from there on failures lead
    // to no message.
    EXPECT_TRUE(messages.shown.empty()) << "later failures are never reported";
}

TEST_F(SettingsTest, SaveWritesTheChannelValuesOfRoleAndChoice) {
    struct Case {
        int role, both;
        // Note the order: both first channels, then both second ones, unlike kChannelValues. Role
        // 0 writes four zeros whatever the choice says; role 1 sets the first pair, and the choice
        // decides the second.
        std::uint32_t receive1, send1, receive2, send2;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0, 0, 0},
        {0, 1, 0, 0, 0, 0},
        {1, 0, 1, 1, 0, 0},
        {1, 1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        MemoryRegistryStore s;
        for (const char* name : kChannelValues)
            s.PutDword(Hive::LocalMachine, config::kFaxKey, name, 2);
        config::RegistryAccess access(s, testing_support::CodePage1252());
        const std::string row =
            "role " + std::to_string(c.role) + ", both " + std::to_string(c.both);

        // The flag before the role asks for the channel values to be written as well as the two
        // paths.
        EXPECT_TRUE(config::SaveSettings(access, "X:\\A.dbf", "X:\\Fax", true, c.role, c.both))
            << row;
        EXPECT_EQ(s.StringAt(Hive::CurrentUser, config::kAddressBookKey, config::kAddressBookValue),
                  "X:\\A.dbf")
            << row;
        EXPECT_EQ(s.StringAt(Hive::CurrentUser, config::kFaxKey, config::kJournalDirValue),
                  "X:\\Fax")
            << row;
        EXPECT_EQ(s.DwordAt(Hive::CurrentUser, config::kFaxKey, config::kReceive1Value), c.receive1)
            << row;
        EXPECT_EQ(s.DwordAt(Hive::CurrentUser, config::kFaxKey, config::kSend1Value), c.send1)
            << row;
        EXPECT_EQ(s.DwordAt(Hive::CurrentUser, config::kFaxKey, config::kReceive2Value), c.receive2)
            << row;
        EXPECT_EQ(s.DwordAt(Hive::CurrentUser, config::kFaxKey, config::kSend2Value), c.send2)
            << row;
        // The machine's values were seeded with 2, a number that no save writes, so a write into
        // the wrong hive would show.
        for (const char* name : kChannelValues)
            EXPECT_EQ(s.DwordAt(Hive::LocalMachine, config::kFaxKey, name), 2u) << row << name;
        // The installation value is read by a load but is no part of what a save writes.
        EXPECT_FALSE(s.Find(Hive::CurrentUser, config::kInstallKey, config::kSystemDirValue))
            << row;
    }
}

TEST_F(SettingsTest, SaveWithChannelsUnchangedWritesOnlyThePaths) {
    for (const char* name : kChannelValues)
        store.PutDword(Hive::CurrentUser, config::kFaxKey, name, 2);
    // Role and choice of 0 would turn the stored values into 0; with the flag off they are ignored
    // and the 2s survive.
    EXPECT_TRUE(config::SaveSettings(registry, "X:\\A.dbf", "X:\\Fax", false, 0, 0));
    EXPECT_EQ(store.StringAt(Hive::CurrentUser, config::kFaxKey, config::kJournalDirValue),
              "X:\\Fax");
    for (const char* name : kChannelValues)
        EXPECT_EQ(UserDword(name), 2u) << name;
}

// A failed write ends the save at once; what was written before it stays.
// A save that fails leaves the settings exactly as they were, whichever write fails: the values
// written before it get their earlier content back, or go where there was none.
TEST(SettingsSave, IsAllOrNothing) {
    // The six values a full save writes. Each of them takes its turn as the one that cannot be
    // stored.
    const std::vector<std::pair<std::string, std::string>> order = {
        {config::kAddressBookKey, config::kAddressBookValue},
        {config::kFaxKey, config::kJournalDirValue},
        {config::kFaxKey, config::kReceive1Value},
        {config::kFaxKey, config::kSend1Value},
        {config::kFaxKey, config::kReceive2Value},
        {config::kFaxKey, config::kSend2Value},
    };
    // The settings as they were: nothing stored yet, or the pair of an earlier set-up.
    const std::vector<std::function<void(MemoryRegistryStore&)>> before = {
        [](MemoryRegistryStore&) {},
        [](MemoryRegistryStore& store) {
            // This start leaves three channel values absent, so undoing a late failure must both
            // put old content back and remove values that were not there before.
            store.PutString(Hive::CurrentUser, config::kAddressBookKey, config::kAddressBookValue,
                            "N:\\Alt\\Adr.dbf");
            store.PutString(Hive::CurrentUser, config::kFaxKey, config::kJournalDirValue,
                            "N:\\Alt\\Fax");
            store.PutDword(Hive::CurrentUser, config::kFaxKey, config::kReceive1Value, 0);
        },
    };
    // Takes the raw bytes of the six values, with nullopt for an absent one, so a value left
    // behind empty still differs from one that was never there.
    const auto valuesOf = [&order](const MemoryRegistryStore& store) {
        std::vector<std::optional<std::vector<unsigned char>>> values;
        for (const auto& value : order) {
            const MemoryRegistryStore::Value* found =
                store.Find(Hive::CurrentUser, value.first, value.second);
            values.push_back(found ? std::make_optional(found->data) : std::nullopt);
        }
        return values;
    };
    for (std::size_t start = 0; start < before.size(); ++start) {
        for (std::size_t failing = 0; failing < order.size(); ++failing) {
            SCOPED_TRACE("start " + std::to_string(start) + ", " + order[failing].second +
                         " fails");
            MemoryRegistryStore store;
            before[start](store);
            // The snapshot is taken after the seeding and before the save, and is what the store
            // must equal again afterwards.
            const auto earlier = valuesOf(store);
            store.FailSet(Hive::CurrentUser, order[failing].first, order[failing].second);
            config::RegistryAccess registry(store, testing_support::CodePage1252());
            // Writes a 1 to all four channel values, which differs from the stored 0 and from an
            // absent value, so a forgotten step of the undoing cannot pass unnoticed.
            EXPECT_FALSE(config::SaveSettings(registry, "X:\\A.dbf", "X:\\Fax", true, 1, 1));
            EXPECT_EQ(valuesOf(store), earlier);
            EXPECT_EQ(store.OpenKeys(), 0);
        }
    }
    // A key that cannot be opened for writing, or whose values cannot be read first: nothing is
    // written at all.
    for (const bool failOpen : {false, true}) {
        MemoryRegistryStore store;
        if (failOpen)
            store.FailOpen(Hive::CurrentUser, config::kFaxKey);
        else
            store.FailCreate(Hive::CurrentUser, config::kFaxKey);
        config::RegistryAccess registry(store, testing_support::CodePage1252());
        EXPECT_FALSE(config::SaveSettings(registry, "X:\\A.dbf", "X:\\Fax", true, 1, 1));
        // The address book lies under another key, which does not fail. A count of 0 therefore
        // shows that not even this path was left in the store.
        EXPECT_EQ(store.ValueCount(), 0u) << (failOpen ? "unreadable" : "not writable");
        EXPECT_EQ(store.OpenKeys(), 0);
    }
}

// A path that cannot be stored whole is not stored cut short: nothing is written at all.
TEST_F(SettingsTest, SaveOfAnOverlongPathWritesNothing) {
    struct Case {
        std::size_t addressBookBytes, journalDirBytes;
        bool saved;
    };
    // The limit is 255 bytes for each path, and one path beyond it is enough to refuse the whole
    // save. StringToWrite on its own would cut the text, so the save has to reject it before that
    // matters.
    const std::vector<Case> cases = {
        {256, 10, false},
        {10, 256, false},
        {300, 300, false},
        {255, 255, true},
    };
    for (const Case& c : cases) {
        MemoryRegistryStore s;
        s.PutString(Hive::CurrentUser, config::kAddressBookKey, config::kAddressBookValue,
                    "old.dbf");
        s.PutString(Hive::CurrentUser, config::kFaxKey, config::kJournalDirValue, "old");
        // Neither 0 nor 1, so it shows whether the save reached the channel values: role 0 turns
        // it into 0, a refused save keeps the 2.
        s.PutDword(Hive::CurrentUser, config::kFaxKey, config::kReceive1Value, 2);
        config::RegistryAccess access(s, testing_support::CodePage1252());
        const std::string addressBook(c.addressBookBytes, 'a');
        const std::string journalDir(c.journalDirBytes, 'j');
        const std::string row =
            std::to_string(c.addressBookBytes) + "/" + std::to_string(c.journalDirBytes);

        EXPECT_EQ(config::SaveSettings(access, addressBook, journalDir, true, 0, 0), c.saved)
            << row;
        EXPECT_EQ(s.StringAt(Hive::CurrentUser, config::kAddressBookKey, config::kAddressBookValue),
                  c.saved ? addressBook : "old.dbf")
            << row;
        EXPECT_EQ(s.StringAt(Hive::CurrentUser, config::kFaxKey, config::kJournalDirValue),
                  c.saved ? journalDir : "old")
            << row;
        EXPECT_EQ(s.DwordAt(Hive::CurrentUser, config::kFaxKey, config::kReceive1Value),
                  c.saved ? 0u : 2u)
            << row;
        // Three values are seeded. A full save writes two paths and four channel values, and the
        // three old ones are among these, which makes 6 and not 9.
        EXPECT_EQ(s.ValueCount(), c.saved ? 6u : 3u) << row;
    }
}

TEST_F(SettingsTest, LoadGivesBackWhatWasSaved) {
    // Role 0 with choice 1 is left out because it does not survive the trip: role 0 stores four
    // zeros, and these load as choice 0.
    const std::vector<std::pair<int, int>> choices = {{0, 0}, {1, 0}, {1, 1}};
    for (auto [role, channels] : choices) {
        ASSERT_TRUE(config::SaveSettings(registry, "X:\\A.dbf", "X:\\Fax", true, role, channels));
        // Back to the initial state, so that nothing from the previous round can pass for a loaded
        // value. The channel choice needs this most, as a load does not lower it.
        settings = config::LanSettings();
        ASSERT_TRUE(Load());
        EXPECT_EQ(settings.m_nRole, role) << role << channels;
        EXPECT_EQ(settings.m_nChannels, channels) << role << channels;
        EXPECT_EQ(settings.m_strAddressBook, "X:\\A.dbf");
        EXPECT_EQ(settings.m_strJournalDir, "X:\\Fax");
    }
}

// Empty loaded paths, blank ones included (loading trims), start with the prompt texts.
TEST_F(SettingsTest, StartUpPutsPromptTextsIntoEmptyPaths) {
    struct Case {
        std::optional<std::string> storedAddressBook, storedJournalDir;
        std::string addressBook, journalDir;
    };
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, kAddressPrompt, kJournalPrompt},
        {" \t ", "\r\n", kAddressPrompt, kJournalPrompt},
        {" X:\\A.dbf ", std::nullopt, "X:\\A.dbf", kJournalPrompt},
        {std::nullopt, "X:\\Fax ", kAddressPrompt, "X:\\Fax"},
    };
    for (const Case& c : cases) {
        MemoryRegistryStore s;
        s.PutString(Hive::CurrentUser, config::kInstallKey, config::kSystemDirValue, "C:\\K");
        // An absent value is not stored at all; an empty text in its place would test a different
        // path through the read.
        if (c.storedAddressBook)
            s.PutString(Hive::CurrentUser, config::kAddressBookKey, config::kAddressBookValue,
                        *c.storedAddressBook);
        if (c.storedJournalDir)
            s.PutString(Hive::CurrentUser, config::kFaxKey, config::kJournalDirValue,
                        *c.storedJournalDir);
        config::RegistryAccess access(s, testing_support::CodePage1252());
        config::LanSettings loaded;
        ASSERT_TRUE(config::LoadSettings(access, messages, loaded.m_strAddressBook,
                                         loaded.m_strJournalDir, loaded.m_nRole,
                                         loaded.m_nChannels));
        // Has to follow the load, because it replaces the loaded paths themselves when they are
        // empty. The journal's prompt comes first here, while LoadSettings takes the address book
        // first; both are plain strings, so the compiler would not notice a swap.
        config::PrepareCopies(loaded, kJournalPrompt, kAddressPrompt);
        EXPECT_EQ(loaded.m_strAddressBook, c.addressBook);
        EXPECT_EQ(loaded.m_strJournalDir, c.journalDir);
    }
}

TEST(LanSettings, StartUpFillsTheSixCopiesFromTheLoadedPaths) {
    config::LanSettings settings;
    EXPECT_EQ(settings.m_strJournalDir, config::kUnknownPath);
    EXPECT_EQ(settings.m_strAddressBook, config::kUnknownPath);
    settings.m_strJournalDir = "X:\\Fax";
    settings.m_strAddressBook = "X:\\A.dbf";
    config::PrepareCopies(settings, kJournalPrompt, kAddressPrompt);
    // Each of the two paths has three copies: one as it was at the start, one for the client and
    // one for the server.
    EXPECT_EQ(settings.m_strJournalDirAtStart, "X:\\Fax");
    EXPECT_EQ(settings.m_strJournalDirClient, "X:\\Fax");
    EXPECT_EQ(settings.m_strJournalDirServer, "X:\\Fax");
    EXPECT_EQ(settings.m_strAddressBookAtStart, "X:\\A.dbf");
    EXPECT_EQ(settings.m_strAddressBookClient, "X:\\A.dbf");
    EXPECT_EQ(settings.m_strAddressBookServer, "X:\\A.dbf");

    config::LanSettings empty;
    // A new object holds config::kUnknownPath in both paths, so they have to be emptied by hand to
    // reach the case with the prompts.
    empty.m_strJournalDir.clear();
    empty.m_strAddressBook.clear();
    config::PrepareCopies(empty, kJournalPrompt, kAddressPrompt);
    EXPECT_EQ(empty.m_strJournalDirServer, kJournalPrompt) << "the copies take the prompt texts";
    EXPECT_EQ(empty.m_strAddressBookAtStart, kAddressPrompt);
}

TEST(LanSettings, AccessorsTrim) {
    using Field = std::string config::LanSettings::*;
    using Getter = std::string (config::LanSettings::*)();
    using Setter = void (config::LanSettings::*)(const std::string&);
    // Pointers to members let one loop go through all six copies. The getter type is not const,
    // because a getter writes the trimmed text back into its field.
    struct Case {
        Field field;
        Getter get;
        Setter set;
    };
    using S = config::LanSettings;
    // The two copies from the start are tested through their getters only; nullptr marks the
    // missing setter.
    const std::vector<Case> cases = {
        {&S::m_strJournalDirAtStart, &S::GetJournalDirAtStart, nullptr},
        {&S::m_strAddressBookAtStart, &S::GetAddressBookAtStart, nullptr},
        {&S::m_strJournalDirClient, &S::GetJournalDirClient, &S::SetJournalDirClient},
        {&S::m_strJournalDirServer, &S::GetJournalDirServer, &S::SetJournalDirServer},
        {&S::m_strAddressBookClient, &S::GetAddressBookClient, &S::SetAddressBookClient},
        {&S::m_strAddressBookServer, &S::GetAddressBookServer, &S::SetAddressBookServer},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        S settings;
        settings.*c.field = " \tX:\\Fax\r\n";
        EXPECT_EQ((settings.*c.get)(), "X:\\Fax") << i;
        EXPECT_EQ(settings.*c.field, "X:\\Fax") << i << ": the getter trims the field itself";
        // Must come before the call below, since calling through a null member pointer is
        // undefined.
        if (c.set == nullptr)
            continue;
        (settings.*c.set)("  Y:\\A.dbf ");
        EXPECT_EQ(settings.*c.field, "Y:\\A.dbf") << i;
        // The copies begin empty until PrepareCopies fills them, unlike the two loaded paths,
        // which begin as config::kUnknownPath.
        S untouched;
        EXPECT_EQ(untouched.*c.field, "") << i;
    }
}

namespace {

// Answers one folder for the id that the defaults must ask for.
class FixedFolder : public config::FolderLookup {
public:
    explicit FixedFolder(std::string folder) : m_strFolder(std::move(folder)) {}
    std::string GetFolderPath(int folderId) const override {
        // Any other id yields a text that fits no expected path, so asking for the wrong folder
        // makes the test fail.
        return folderId == config::kAppDataFolderId ? m_strFolder : "wrong id";
    }

private:
    std::string m_strFolder;
};

} // namespace

TEST(DefaultLocations, AppendToTheApplicationDataFolder) {
    struct Case {
        std::string folder, journalDir, addressBook;
    };
    // The fixed part is appended with its own backslash. An empty folder gets no special
    // treatment, so the result is that part alone and begins with the backslash.
    const std::vector<Case> cases = {
        {"C:\\Users\\anna\\AppData\\Roaming", "C:\\Users\\anna\\AppData\\Roaming\\KAPLO!\\Fax",
         std::string("C:\\Users\\anna\\AppData\\Roaming\\") + paths::kBookFileName},
        {"", "\\KAPLO!\\Fax", std::string("\\") + paths::kBookFileName},
    };
    for (const Case& c : cases) {
        FixedFolder folders(c.folder);
        EXPECT_EQ(config::GetDefaultJournalDir(folders), c.journalDir);
        EXPECT_EQ(config::GetDefaultAddressBook(folders), c.addressBook);
    }
}
