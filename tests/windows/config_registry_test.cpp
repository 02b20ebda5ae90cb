// The registry operations of the application base against the real registry: per-user and
// per-machine reads with their failure kinds, per-machine values from the 32-bit view, writes
// to the current user only, every key closed again; and the sandbox that keeps the real keys
// out of the tests' way without ever losing them.
#include "app/InstanceApp.h"
#include "app/LanAssistApp.h"
#include "config/RegistryLayout.h"
#include "config/Settings.h"
#include "res/resource.h"
#include "support/RecordingMessages.h"
#include "support/RegistrySandbox.h"
#include <gtest/gtest.h>

using config::Hive;
using namespace testing_support;

namespace {

const char kKey[] = "Software\\GEP\\Test";
const char kValue[] = "Wert";
// What a failed read must leave in place, and what the per-machine hive holds.
const char kKept[] = "vorher";
// The blanks and the tab around the path let the setting read show that it trims per-machine text
// too: the tables expect "C:\Maschine" from it.
const char kMachineText[] = "  C:\\Maschine\t";
// 77 is what the variable holds before a read, 5 the per-machine number, 64 the one in the other
// view; the table adds 2 per user and 9 as default. As no two are equal, a wrong result shows
// which source it came from.
constexpr std::uint32_t kKeptNumber = 77;
constexpr std::uint32_t kMachineNumber = 5;
// What the 64-bit view of the machine holds beside it; the program never reads that view.
const char kOtherViewText[] = "C:\\Falsche Ansicht";
constexpr std::uint32_t kOtherViewNumber = 64;

// The per-user side of a row: no key, the key without the value, or a value as stored.
enum class UserSeed { NoKey, NoValue, Value };

// Turns the per-user side of a row into entries behind the per-machine ones. NoKey adds nothing,
// so the per-user key does not exist at all; type and data count only for Value, which is why the
// rows for missing keys and values pass 0 and "".
std::vector<Entry> SeedRow(UserSeed seed, DWORD type, const std::string& data,
                           const std::vector<Entry>& machine) {
    std::vector<Entry> entries = machine;
    if (seed == UserSeed::NoValue)
        entries.push_back(KeyOnly(kUser, kKey));
    if (seed == UserSeed::Value)
        entries.push_back(Raw(kUser, kKey, kValue, type, data));
    return entries;
}

// One row of a read table: the per-user side as seeded, then what the value read of the
// per-user hive answers and leaves, and what the setting read returns with the per-machine
// value in place. The error id recorded by the value read is still there after the setting read.
template <typename T> struct ReadCase {
    const char* what;
    UserSeed seed;
    DWORD type;
    std::string data;
    // 0 is success. Negative numbers are the read's own refusals: -1 for a missing key, -2 for a
    // wrong type, -3 for an empty string. Positive ones are Windows error codes passed through,
    // such as ERROR_MORE_DATA.
    int status;
    // Goes with the negative statuses only. A row that ends in a Windows error code expects 0
    // here, so a caller cannot tell from the id alone that a read failed.
    int errorId;
    // What the caller's variable holds afterwards. A failed read leaves the kept value in place,
    // except for the empty string, which is refused with -3 but still overwrites the variable with
    // "".
    T value;
    T result;
};

// Runs both reads over the rows. T has to be named by the caller: the string table passes a char
// array for kept, which would clash with std::string if T were deduced from the arguments.
template <typename T, typename ValueRead, typename SettingRead>
void RunReadTable(const std::vector<ReadCase<T>>& cases, const std::vector<Entry>& machine,
                  const T& kept, ValueRead readValue, SettingRead readSetting) {
    for (const ReadCase<T>& c : cases) {
        // A sandbox of its own for each row, so that a value seeded by one row cannot answer the
        // read of the next, above all in the rows that expect a missing key.
        RegistrySandbox sandbox;
        // A failed ASSERT leaves only this function, not the test that called it. That is enough
        // as long as the call stays the last statement of the test.
        ASSERT_TRUE(sandbox.Ready()) << c.what;
        ASSERT_TRUE(PutAll(SeedRow(c.seed, c.type, c.data, machine))) << c.what;
        T value = kept;
        int errorId = 0;
        EXPECT_EQ(readValue(value, errorId), c.status) << c.what;
        EXPECT_EQ(errorId, c.errorId) << c.what;
        EXPECT_EQ(value, c.value) << c.what;

        // Cleared so that the id checked below was recorded by the setting read itself and is not
        // left over from the value read.
        errorId = 0;
        // A per-user failure makes this read go on to the per-machine value, yet the id of the
        // failure stays. The REG_EXPAND_SZ row, for one, returns "C:\Maschine" together with
        // IDS_ERR_WRONG_TYPE, so an id other than 0 does not mean that no value was found.
        EXPECT_EQ(readSetting(errorId), c.result) << c.what;
        EXPECT_EQ(errorId, c.errorId) << c.what;
    }
}

// The limit is 256 bytes including the final zero byte. 255 characters and their zero byte make
// 256 and fit; 256 bytes stored without one would need 257 and fail with ERROR_MORE_DATA, as do
// 299 characters with theirs, which make 300.
TEST(RegistryRead, StringPerUserThenPerMachine) {
    const std::string x255(255, 'x');
    const std::string machine = "C:\\Maschine";
    // The literal is split because a hex escape takes in as many hex digits as follow it. Written
    // in one piece, the c of "cher" would be read as part of \xFC.
    const std::string books = "N:\\B\xFC" // ü in code page 1252
                              "cher";
    const std::vector<ReadCase<std::string>> cases = {
        {"a plain value, returned untrimmed by the value read and trimmed by the setting read",
         UserSeed::Value, REG_SZ, SzData(" N:\\Journal "), 0, 0, " N:\\Journal ", "N:\\Journal"},
        {"cp1252 bytes come back as stored", UserSeed::Value, REG_SZ, SzData(books), 0, 0, books,
         books},
        {"REG_EXPAND_SZ is the wrong type", UserSeed::Value, REG_EXPAND_SZ,
         SzData("%SystemRoot%\\Fax"), -2, IDS_ERR_WRONG_TYPE, kKept, machine},
        {"300 bytes do not fit into the buffer", UserSeed::Value, REG_SZ,
         SzData(std::string(299, 'x')), ERROR_MORE_DATA, 0, kKept, machine},
        {"256 bytes without a zero byte do not fit once it is added", UserSeed::Value, REG_SZ,
         std::string(256, 'x'), ERROR_MORE_DATA, 0, kKept, machine},
        {"255 characters with the zero byte just fit", UserSeed::Value, REG_SZ, SzData(x255), 0, 0,
         x255, x255},
        {"255 bytes without a zero byte fit", UserSeed::Value, REG_SZ, x255, 0, 0, x255, x255},
        {"an empty string is refused", UserSeed::Value, REG_SZ, SzData(""), -3, IDS_ERR_EMPTY_ENTRY,
         "", machine},
        {"missing per-user key", UserSeed::NoKey, 0, "", -1, IDS_ERR_NO_INSTALLATION, kKept,
         machine},
        {"missing value", UserSeed::NoValue, 0, "", ERROR_FILE_NOT_FOUND, 0, kKept, machine},
    };
    // Built once, before any row has its sandbox and its values. The reads see the values of each
    // row all the same, so nothing read or opened earlier may be kept from one read to the next.
    app::CInstanceApp app("LanAssistTest");
    const config::RegistryAccess& registry = app.GetRegistry();
    RunReadTable<std::string>(
        cases,
        {Sz(kMachine32, kKey, kValue, kMachineText), Sz(kMachine64, kKey, kValue, kOtherViewText)},
        kKept,
        [&](std::string& text, int& errorId) {
            // Asks one hive only, without fallback and without trimming; the lambda after it goes
            // through both hives. Its default "Vorgabe" must not turn up in any row, because the
            // per-machine value is present in all of them.
            return registry.ReadStringValue(Hive::CurrentUser, kKey, kValue, text, errorId);
        },
        [&](int& errorId) { return registry.ReadString(kKey, kValue, errorId, "Vorgabe"); });
}

// The size is judged before the type. Eight bytes stored as REG_QWORD are both too long and of the
// wrong type, and the row expects ERROR_MORE_DATA with no error id; only four bytes of another
// type get as far as -2.
TEST(RegistryRead, DwordPerUserThenPerMachine) {
    // The length is given because the data holds zero bytes: without it the string would end after
    // the first byte and the rows would store 1 byte instead of 8.
    const std::string eightBytes("\x01\0\0\0\0\0\0\0", 8);
    const std::vector<ReadCase<std::uint32_t>> cases = {
        {"a plain number", UserSeed::Value, REG_DWORD, DwordData(2), 0, 0, 2, 2},
        {"a number stored with 8 bytes does not fit", UserSeed::Value, REG_QWORD, eightBytes,
         ERROR_MORE_DATA, 0, kKeptNumber, kMachineNumber},
        {"a REG_DWORD with 8 bytes does not fit either", UserSeed::Value, REG_DWORD, eightBytes,
         ERROR_MORE_DATA, 0, kKeptNumber, kMachineNumber},
        {"4 bytes of another type are the wrong type", UserSeed::Value, REG_BINARY, DwordData(1),
         -2, IDS_ERR_WRONG_TYPE, kKeptNumber, kMachineNumber},
        {"missing per-user key", UserSeed::NoKey, 0, "", -1, IDS_ERR_NO_INSTALLATION, kKeptNumber,
         kMachineNumber},
        {"missing value", UserSeed::NoValue, 0, "", ERROR_FILE_NOT_FOUND, 0, kKeptNumber,
         kMachineNumber},
    };
    app::CInstanceApp app("LanAssistTest");
    const config::RegistryAccess& registry = app.GetRegistry();
    RunReadTable<std::uint32_t>(
        cases,
        {Dword(kMachine32, kKey, kValue, kMachineNumber),
         Dword(kMachine64, kKey, kValue, kOtherViewNumber)},
        kKeptNumber,
        [&](std::uint32_t& number, int& errorId) {
            return registry.ReadDwordValue(Hive::CurrentUser, kKey, kValue, number, errorId);
        },
        [&](int& errorId) { return registry.ReadDword(kKey, kValue, errorId, 9); });
}

// The suite is a 32-bit program: its per-machine keys are in the 32-bit view, and so are the
// ones a 64-bit build of this program reads.
TEST(RegistryRead, PerMachineValuesComeFromThe32BitView) {
    // These rows read the per-machine hive directly instead of falling back to it, so status and
    // error id are those of the 32-bit view itself.
    struct Case {
        const char* what;
        std::vector<Entry> seed;
        int status;
        int errorId;
        std::string text;
    };
    // The last row is the decisive one. A value that exists only in the 64-bit view must give -1,
    // the status of a missing key, and leave the variable alone; a read that strayed into that
    // view would return kOtherViewText with 0.
    const Case cases[] = {
        {"only in the 32-bit view", {Sz(kMachine32, kKey, kValue, "C:\\32")}, 0, 0, "C:\\32"},
        {"in both views",
         {Sz(kMachine32, kKey, kValue, "C:\\32"), Sz(kMachine64, kKey, kValue, kOtherViewText)},
         0,
         0,
         "C:\\32"},
        {"only in the 64-bit view",
         {Sz(kMachine64, kKey, kValue, kOtherViewText)},
         -1,
         IDS_ERR_NO_INSTALLATION,
         kKept},
    };
    app::CInstanceApp app("LanAssistTest");
    for (const Case& c : cases) {
        RegistrySandbox sandbox;
        ASSERT_TRUE(sandbox.Ready()) << c.what;
        ASSERT_TRUE(PutAll(c.seed)) << c.what;
        std::string text = kKept;
        int errorId = 0;
        EXPECT_EQ(
            app.GetRegistry().ReadStringValue(Hive::LocalMachine, kKey, kValue, text, errorId),
            c.status)
            << c.what;
        EXPECT_EQ(errorId, c.errorId) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

TEST(RegistryRead, NeitherHiveGivesTheDefaultTrimmed) {
    RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.Ready());
    // The keys exist without the value on purpose. A missing per-user key would record
    // IDS_ERR_NO_INSTALLATION, and the check for an id of 0 at the end would fail.
    ASSERT_TRUE(PutAll({KeyOnly(kUser, kKey), KeyOnly(kMachine32, kKey)}));
    app::CInstanceApp app("LanAssistTest");
    int errorId = 0;
    EXPECT_EQ(app.GetRegistry().ReadString(kKey, kValue, errorId, " Vorgabe "), "Vorgabe");
    EXPECT_EQ(app.GetRegistry().ReadDword(kKey, kValue, errorId, 9), 9u);
    EXPECT_EQ(errorId, 0) << "a missing value records no error id";
}

TEST(RegistryWrite, GoesToTheCurrentUserCreatingTheKeys) {
    RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.Ready());
    app::CInstanceApp app("LanAssistTest");
    const config::RegistryAccess& registry = app.GetRegistry();
    // Neither kKey nor the two levels below it exist yet, so the write has to create the whole
    // path.
    const std::string deepKey = std::string(kKey) + "\\Neu\\Tiefer";
    const std::string text300 = std::string(300, 'a');

    // StringToWrite is called on the registry object and DwordToWrite on the class. Both only
    // prepare an entry; WriteAll takes the list and gives one answer for it.
    EXPECT_TRUE(registry.WriteAll({registry.StringToWrite(deepKey, "Lang", text300),
                                   registry.StringToWrite(deepKey, "Kurz", "N:\\Journal"),
                                   config::RegistryAccess::DwordToWrite(deepKey, "Zahl", 1),
                                   config::RegistryAccess::DwordToWrite(deepKey, "Null", 0)}));

    // 300 characters are cut to 255 and the write still counts as a success. With the zero byte
    // that makes 256 bytes, the most that the string read accepts, so a text that was written can
    // be read back.
    EXPECT_EQ(ReadRaw(kUser, deepKey, "Lang"), StoredValue(REG_SZ, SzData(text300.substr(0, 255))));
    EXPECT_EQ(ReadRaw(kUser, deepKey, "Kurz"), StoredValue(REG_SZ, SzData("N:\\Journal")));
    EXPECT_EQ(ReadRaw(kUser, deepKey, "Zahl"), StoredValue(REG_DWORD, DwordData(1)));
    // A zero is stored as a number like any other. Leaving it out would make a later read fall
    // back to the per-machine value or to the default.
    EXPECT_EQ(ReadRaw(kUser, deepKey, "Null"), StoredValue(REG_DWORD, DwordData(0)));
    EXPECT_FALSE(HasKey(kMachine32, kKey));
    EXPECT_FALSE(HasKey(kMachine64, kKey));
}

// The installation and a full set of settings per machine, the installation key per user.
std::vector<Entry> MachineLayout() {
    // The per-user side has no fax or address book key, so loading has to take those settings from
    // the machine, and saving has to create the keys. The four channel values are 1, while the
    // saving test stores 0 for two of them, so a write that went astray would change the
    // snapshots.
    return {Sz(kUser, config::kInstallKey, config::kSystemDirValue, "C:\\KAPLO"),
            Sz(kMachine32, config::kInstallKey, config::kSystemDirValue, "C:\\KAPLO"),
            Sz(kMachine32, config::kAddressBookKey, config::kAddressBookValue, "N:\\Maschine.dbf"),
            Sz(kMachine32, config::kFaxKey, config::kJournalDirValue, "N:\\Maschine"),
            Dword(kMachine32, config::kFaxKey, config::kReceive1Value, 1),
            Dword(kMachine32, config::kFaxKey, config::kReceive2Value, 1),
            Dword(kMachine32, config::kFaxKey, config::kSend1Value, 1),
            Dword(kMachine32, config::kFaxKey, config::kSend2Value, 1),
            Sz(kMachine64, config::kFaxKey, config::kJournalDirValue, kOtherViewText)};
}

TEST(RegistryWrite, SavingNeverTouchesThePerMachineHive) {
    RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.Ready());
    ASSERT_TRUE(PutAll(MachineLayout()));
    // Taken over the whole sandboxed key and not over single values, so that an added key or value
    // shows as well as a changed one.
    const Snapshot machine32Before = TakeSnapshot(kMachine32, kSandboxedKey);
    const Snapshot machine64Before = TakeSnapshot(kMachine64, kSandboxedKey);

    app::CLanAssistApp app;
    // Role 1 with channel choice 0 is a server on the first channel only: Receive1 and Send1 are
    // stored as 1, Receive2 and Send2 as 0.
    ASSERT_TRUE(app.SaveSettings("N:\\Adr\\Kunden.dbf", "N:\\Journal", true, 1, 0));

    EXPECT_EQ(TakeSnapshot(kMachine32, kSandboxedKey), machine32Before);
    EXPECT_EQ(TakeSnapshot(kMachine64, kSandboxedKey), machine64Before);
    const std::pair<const char*, std::uint32_t> channels[] = {{config::kReceive1Value, 1},
                                                              {config::kSend1Value, 1},
                                                              {config::kReceive2Value, 0},
                                                              {config::kSend2Value, 0}};
    for (const auto& [name, number] : channels)
        EXPECT_EQ(ReadRaw(kUser, config::kFaxKey, name), StoredValue(REG_DWORD, DwordData(number)))
            << name;
    EXPECT_EQ(ReadRaw(kUser, config::kAddressBookKey, config::kAddressBookValue),
              StoredValue(REG_SZ, SzData("N:\\Adr\\Kunden.dbf")));
    EXPECT_EQ(ReadRaw(kUser, config::kFaxKey, config::kJournalDirValue),
              StoredValue(REG_SZ, SzData("N:\\Journal")));
}

// The Windows store, counting the keys it hands out that are not closed yet.
class CountingStore : public config::RegistryStore {
public:
    std::unique_ptr<config::RegistryKey> OpenForQuery(Hive hive, const std::string& path) override {
        return Count(m_store.OpenForQuery(hive, path));
    }
    std::unique_ptr<config::RegistryKey> CreateForWrite(Hive hive,
                                                        const std::string& path) override {
        return Count(m_store.CreateForWrite(hive, path));
    }
    // Raised and lowered by the keys themselves, so at any moment it is the number of wrappers
    // still alive.
    int m_nOpen = 0;
    // Only ever grows. It guards the tests against passing for nothing: with no key handed out at
    // all, m_nOpen would be 0 too.
    int m_nHandedOut = 0;

private:
    // Passes its calls on to the wrapped key and ties the count to its own lifetime. Results and
    // sizes go through unchanged, so the code under test behaves as with the plain store.
    class Key : public config::RegistryKey {
    public:
        Key(std::unique_ptr<config::RegistryKey> key, int& open)
            : m_pKey(std::move(key)), m_nOpen(open) {
            ++m_nOpen;
        }
        // The wrapped key is a member and goes right after this body, so the count falls together
        // with the release of the real key.
        ~Key() override { --m_nOpen; }
        int QueryValue(const std::string& name, std::uint32_t& type, unsigned char* data,
                       std::uint32_t& size) override {
            return m_pKey->QueryValue(name, type, data, size);
        }
        int SetValue(const std::string& name, std::uint32_t type, const unsigned char* data,
                     std::uint32_t size) override {
            return m_pKey->SetValue(name, type, data, size);
        }
        int DeleteValue(const std::string& name) override { return m_pKey->DeleteValue(name); }

    private:
        std::unique_ptr<config::RegistryKey> m_pKey;
        // Refers to the counter of the store, so no key may outlive the store that handed it out.
        int& m_nOpen;
    };

    std::unique_ptr<config::RegistryKey> Count(std::unique_ptr<config::RegistryKey> key) {
        // A key that could not be opened stays null, for the caller to see the failure, and is not
        // counted: there is nothing to close.
        if (!key)
            return nullptr;
        ++m_nHandedOut;
        return std::make_unique<Key>(std::move(key), m_nOpen);
    }

    config::WinRegistryStore m_store;
};

TEST(RegistryKeys, EveryKeyIsClosedAfterLoadingAndSaving) {
    RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.Ready());
    // Adds two per-user values that cannot be read, one of the wrong type and one of 8 bytes where
    // 4 are expected. Loading thereby takes its failure paths after a key was opened, which is
    // where a forgotten close would show.
    std::vector<Entry> seed = MachineLayout();
    // Reads that fail in each way on the per-user side before the per-machine side answers.
    seed.push_back(
        Raw(kUser, config::kFaxKey, config::kJournalDirValue, REG_EXPAND_SZ, SzData("%TEMP%")));
    seed.push_back(
        Raw(kUser, config::kFaxKey, config::kReceive1Value, REG_QWORD, std::string(8, '\0')));
    ASSERT_TRUE(PutAll(seed));

    // The store and the code page come before the registry access that is built on them, so they
    // are destroyed after it.
    CountingStore store;
    paths::WinCodePage codePage;
    config::RegistryAccess registry(store, codePage);
    // Shows nothing: the installation is present.
    testing_support::RecordingMessages messages;
    std::string addressBook, journalDir;
    int role = 0, channels = 0;
    ASSERT_TRUE(config::LoadSettings(registry, messages, addressBook, journalDir, role, channels));
    // The per-user REG_EXPAND_SZ was refused and the 32-bit per-machine value took its place,
    // which proves that the failure path was really taken.
    EXPECT_EQ(journalDir, "N:\\Maschine");
    EXPECT_EQ(store.m_nOpen, 0) << "a key of loading was not closed";
    EXPECT_GT(store.m_nHandedOut, 0);

    ASSERT_TRUE(config::SaveSettings(registry, addressBook, journalDir, true, role, channels));
    EXPECT_EQ(store.m_nOpen, 0) << "a key of saving was not closed";
}

// What the copy step of a set-aside does each time it is asked.
enum class Copying { Works, FailsAtOnce, FailsHalfway, FailsBack };

// Makes the copy step that a KeySetAside gets in place of the real one. The step keeps a reference
// to calls, so that variable has to live longer than the object holding the step.
CopyStep StepFor(Copying copying, int& calls) {
    return [copying, &calls](const Place& place, const std::string& from, const std::string& to) {
        ++calls;
        switch (copying) {
        case Copying::Works:
            return CopyTree(place, from, to);
        case Copying::FailsAtOnce:
            return false;
        case Copying::FailsHalfway:
            // Leaves a part of a copy at the target before failing, so that the test can check
            // that an unfinished backup is removed and never mistaken for a whole one.
            Put(place, to + "\\Teil", "Wert", REG_SZ, SzData("halb"));
            return false;
        case Copying::FailsBack:
            // The first call sets the key aside and works, the second should put it back and
            // fails. The count is tested first, so from the second call on nothing is copied at
            // all.
            return calls == 1 && CopyTree(place, from, to);
        }
        return false;
    };
}

// Run on a real PC, the sandbox must never lose the suite's settings: a key it could not copy
// stays where it is, and a copy it could not put back stays for the next run to put back.
TEST(RegistrySandbox, NeverLosesAKeyItSetsAside) {
    // Both keys lie below the sandboxed key, so the sandbox around the test covers the backups
    // too, including the one that a row leaves behind on purpose.
    const std::string original = std::string(kSandboxedKey) + "\\Echt";
    const std::string backup = std::string(kSandboxedKey) + "\\EchtBackup";
    struct Case {
        const char* what;
        bool hadKey;
        Copying copying;
        // The answer expected from SetAside, and with it whether the key is gone afterwards. It is
        // true for a key that never existed: there is nothing to lose.
        bool setAside;
        // The answer expected from Restore. It is false only in the row whose backup could not be
        // put back, and that row goes on to the next run below.
        bool restored;
    };
    const Case cases[] = {
        {"a whole copy kept: the key goes and comes back", true, Copying::Works, true, true},
        {"the copy fails: the key stays", true, Copying::FailsAtOnce, false, true},
        {"the copy fails halfway: the key stays, the half copy goes", true, Copying::FailsHalfway,
         false, true},
        {"the copy cannot be put back: the backup stays", true, Copying::FailsBack, true, false},
        {"no key: what the test made goes", false, Copying::Works, true, true},
    };
    for (const Place* place : {&kUser, &kMachine32, &kMachine64}) {
        for (const Case& c : cases) {
            const std::string row = std::string(place->name) + ", " + c.what;
            RegistrySandbox sandbox;
            ASSERT_TRUE(sandbox.Ready()) << row;
            if (c.hadKey) {
                // A value in the key itself and one in a subkey, so that a copy that skips either
                // level differs from the snapshot.
                ASSERT_TRUE(PutAll({Sz(*place, original + "\\Tiefer", "Name", "echt"),
                                    Dword(*place, original, "Zahl", 7)}))
                    << row;
            }
            // For a key that does not exist the snapshot is empty, so the comparison at the end
            // also covers the row without a key.
            const Snapshot before = TakeSnapshot(*place, original);
            int calls = 0;
            {
                KeySetAside aside(*place, original, backup, StepFor(c.copying, calls));
                // Restoring comes first, as at the start of a run: a backup left by an earlier run
                // would have to be put back before a new one is made. Here there is none, and that
                // counts as success.
                ASSERT_TRUE(aside.Restore()) << row << ": nothing was left over";
                EXPECT_EQ(aside.SetAside(), c.setAside) << row;
                EXPECT_EQ(HasKey(*place, original), !c.setAside) << row;
                // After a failed copy the key must be exactly as before, not merely present.
                EXPECT_EQ(TakeSnapshot(*place, original), c.setAside ? Snapshot() : before) << row;
                if (c.setAside) { // what a test makes there
                    ASSERT_TRUE(PutAll({Sz(*place, original, "Name", "vom Test")})) << row;
                }
                EXPECT_EQ(aside.Restore(), c.restored) << row;
            }
            // The backup exists exactly when it is still needed. One left after a successful
            // restore would be put back by a later run, over newer settings.
            EXPECT_EQ(HasKey(*place, backup), !c.restored) << row;
            if (!c.restored) {
                // A new object with the usual copy step, which knows nothing of the first one. It
                // has to find the backup in the registry alone, as after a program that ended in
                // between.
                KeySetAside nextRun(*place, original, backup);
                EXPECT_TRUE(nextRun.Restore()) << row;
                EXPECT_FALSE(HasKey(*place, backup)) << row;
            }
            EXPECT_EQ(HasKey(*place, original), c.hadKey) << row;
            // Nothing of what the test wrote, such as "vom Test", may be mixed into the key that
            // came back.
            EXPECT_EQ(TakeSnapshot(*place, original), before) << row;
        }
    }
}

// One sandbox inside another. The outer one keeps the real keys away, so that the values put below
// it can play their part while the inner one is tested.
TEST(RegistrySandbox, SetsAsideTheUsersKeysAndBothViewsOfTheMachines) {
    RegistrySandbox outer;
    ASSERT_TRUE(outer.Ready());
    const Place* places[] = {&kUser, &kMachine32, &kMachine64};
    const std::string probe = std::string(kSandboxedKey) + "\\Probe";
    for (const Place* place : places)
        ASSERT_TRUE(PutAll({Sz(*place, probe, place->name, "vorher")})) << place->name;
    std::map<const Place*, Snapshot> before;
    for (const Place* place : places)
        before[place] = TakeSnapshot(*place, kSandboxedKey);
    {
        // Has a backup name of its own, since the outer sandbox is still holding its backup. The
        // keys come back when the inner one goes at the end of this block, so the comparison has
        // to stand after it.
        RegistrySandbox inner("Software\\LanAssistTestInnerBackup");
        ASSERT_TRUE(inner.Ready());
        for (const Place* place : places) {
            EXPECT_FALSE(HasKey(*place, kSandboxedKey)) << place->name;
            EXPECT_TRUE(PutAll({Sz(*place, probe, place->name, "vom Test")})) << place->name;
        }
    }
    for (const Place* place : places)
        EXPECT_EQ(TakeSnapshot(*place, kSandboxedKey), before[place]) << place->name;
}

} // namespace
