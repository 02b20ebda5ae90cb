// The registry operations of the application base against the real registry: per-user and
// per-machine reads with their failure kinds, writes to the current user only, and every key
// closed again.
#include "app/InstanceApp.h"
#include "app/LanAssistApp.h"
#include "config/RegistryLayout.h"
#include "config/Settings.h"
#include "support/RegistrySandbox.h"
#include <gtest/gtest.h>

using config::Hive;
using namespace registry_sandbox;

namespace {

const char kKey[] = "Software\\GEP\\Test";
const char kValue[] = "Wert";
// What a failed read must leave in place, and what the per-machine hive holds.
const char kKept[] = "vorher";
const char kMachineText[] = "  C:\\Maschine\t";
constexpr std::uint32_t kKeptNumber = 77;
constexpr std::uint32_t kMachineNumber = 5;

// The per-user side of a row: no key, the key without the value, or a value as stored.
enum class UserSeed { NoKey, NoValue, Value };

std::vector<Entry> SeedRow(UserSeed seed, DWORD type, const std::string& data,
                           const Entry& machine) {
    std::vector<Entry> entries = {machine};
    if (seed == UserSeed::NoValue)
        entries.push_back(KeyOnly(HKEY_CURRENT_USER, kKey));
    if (seed == UserSeed::Value)
        entries.push_back(Raw(HKEY_CURRENT_USER, kKey, kValue, type, data));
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
    int status;
    int errorId;
    T value;
    T result;
};

template <typename T, typename ValueRead, typename SettingRead>
void RunReadTable(const std::vector<ReadCase<T>>& cases, const Entry& machine, const T& kept,
                  ValueRead readValue, SettingRead readSetting) {
    for (const ReadCase<T>& c : cases) {
        RegistrySandbox sandbox;
        ASSERT_TRUE(PutAll(SeedRow(c.seed, c.type, c.data, machine))) << c.what;
        T value = kept;
        int errorId = 0;
        EXPECT_EQ(readValue(value, errorId), c.status) << c.what;
        EXPECT_EQ(errorId, c.errorId) << c.what;
        EXPECT_EQ(value, c.value) << c.what;

        errorId = 0;
        EXPECT_EQ(readSetting(errorId), c.result) << c.what;
        EXPECT_EQ(errorId, c.errorId) << c.what;
    }
}

TEST(RegistryRead, StringPerUserThenPerMachine) {
    const std::string x255(255, 'x');
    const std::string machine = "C:\\Maschine";
    const std::string books = "N:\\B\xFC" // ü in code page 1252
                              "cher";
    const std::vector<ReadCase<std::string>> cases = {
        {"a plain value, returned untrimmed by the value read and trimmed by the setting read",
         UserSeed::Value, REG_SZ, SzData(" N:\\Journal "), 0, 0, " N:\\Journal ", "N:\\Journal"},
        {"cp1252 bytes come back as stored", UserSeed::Value, REG_SZ, SzData(books), 0, 0, books,
         books},
        {"REG_EXPAND_SZ is the wrong type", UserSeed::Value, REG_EXPAND_SZ,
         SzData("%SystemRoot%\\Fax"), -2, 1013, kKept, machine},
        {"300 bytes do not fit into the buffer", UserSeed::Value, REG_SZ,
         SzData(std::string(299, 'x')), ERROR_MORE_DATA, 0, kKept, machine},
        {"256 bytes without a zero byte do not fit once it is added", UserSeed::Value, REG_SZ,
         std::string(256, 'x'), ERROR_MORE_DATA, 0, kKept, machine},
        {"255 characters with the zero byte just fit", UserSeed::Value, REG_SZ, SzData(x255), 0, 0,
         x255, x255},
        {"255 bytes without a zero byte fit", UserSeed::Value, REG_SZ, x255, 0, 0, x255, x255},
        {"an empty string is refused", UserSeed::Value, REG_SZ, SzData(""), -3, 1014, "", machine},
        {"missing per-user key", UserSeed::NoKey, 0, "", -1, 1012, kKept, machine},
        {"missing value", UserSeed::NoValue, 0, "", ERROR_FILE_NOT_FOUND, 0, kKept, machine},
    };
    CInstanceApp app("LanAssistTest");
    RunReadTable<std::string>(
        cases, Sz(HKEY_LOCAL_MACHINE, kKey, kValue, kMachineText), kKept,
        [&](std::string& text, int& errorId) {
            return app.ReadStringValue(Hive::CurrentUser, kKey, kValue, text, errorId);
        },
        [&](int& errorId) { return app.ReadString(kKey, kValue, errorId, "Vorgabe"); });
}

TEST(RegistryRead, DwordPerUserThenPerMachine) {
    const std::string eightBytes("\x01\0\0\0\0\0\0\0", 8);
    const std::vector<ReadCase<std::uint32_t>> cases = {
        {"a plain number", UserSeed::Value, REG_DWORD, DwordData(2), 0, 0, 2, 2},
        {"a number stored with 8 bytes does not fit", UserSeed::Value, REG_QWORD, eightBytes,
         ERROR_MORE_DATA, 0, kKeptNumber, kMachineNumber},
        {"a REG_DWORD with 8 bytes does not fit either", UserSeed::Value, REG_DWORD, eightBytes,
         ERROR_MORE_DATA, 0, kKeptNumber, kMachineNumber},
        {"4 bytes of another type are the wrong type", UserSeed::Value, REG_BINARY, DwordData(1),
         -2, 1013, kKeptNumber, kMachineNumber},
        {"missing per-user key", UserSeed::NoKey, 0, "", -1, 1012, kKeptNumber, kMachineNumber},
        {"missing value", UserSeed::NoValue, 0, "", ERROR_FILE_NOT_FOUND, 0, kKeptNumber,
         kMachineNumber},
    };
    CInstanceApp app("LanAssistTest");
    RunReadTable<std::uint32_t>(
        cases, Dword(HKEY_LOCAL_MACHINE, kKey, kValue, kMachineNumber), kKeptNumber,
        [&](std::uint32_t& number, int& errorId) {
            return app.ReadDwordValue(Hive::CurrentUser, kKey, kValue, number, errorId);
        },
        [&](int& errorId) { return app.ReadDword(kKey, kValue, errorId, 9); });
}

TEST(RegistryRead, NeitherHiveGivesTheDefaultTrimmed) {
    RegistrySandbox sandbox;
    ASSERT_TRUE(PutAll({KeyOnly(HKEY_CURRENT_USER, kKey), KeyOnly(HKEY_LOCAL_MACHINE, kKey)}));
    CInstanceApp app("LanAssistTest");
    int errorId = 0;
    EXPECT_EQ(app.ReadString(kKey, kValue, errorId, " Vorgabe "), "Vorgabe");
    EXPECT_EQ(app.ReadDword(kKey, kValue, errorId, 9), 9u);
    EXPECT_EQ(errorId, 0) << "a missing value records no error id";
}

TEST(RegistryWrite, GoesToTheCurrentUserCreatingTheKeys) {
    RegistrySandbox sandbox;
    CInstanceApp app("LanAssistTest");
    const std::string deepKey = std::string(kKey) + "\\Neu\\Tiefer";
    const std::string text300 = std::string(300, 'a');

    EXPECT_TRUE(app.WriteString(deepKey, "Lang", text300));
    EXPECT_TRUE(app.WriteStringValue(deepKey, "Kurz", "N:\\Journal"));
    EXPECT_TRUE(app.WriteDword(deepKey, "Zahl", 1));
    EXPECT_TRUE(app.WriteDwordValue(deepKey, "Null", 0));

    EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, deepKey, "Lang"),
              StoredValue(REG_SZ, SzData(text300.substr(0, 255))));
    EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, deepKey, "Kurz"),
              StoredValue(REG_SZ, SzData("N:\\Journal")));
    EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, deepKey, "Zahl"), StoredValue(REG_DWORD, DwordData(1)));
    EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, deepKey, "Null"), StoredValue(REG_DWORD, DwordData(0)));
    EXPECT_FALSE(HasKey(HKEY_LOCAL_MACHINE, kKey));
}

// The installation and a full set of settings per machine, the installation key per user.
std::vector<Entry> MachineLayout() {
    return {Sz(HKEY_CURRENT_USER, config::kInstallKey, config::kSystemDirValue, "C:\\KAPLO"),
            Sz(HKEY_LOCAL_MACHINE, config::kInstallKey, config::kSystemDirValue, "C:\\KAPLO"),
            Sz(HKEY_LOCAL_MACHINE, config::kAddressBookKey, config::kAddressBookValue,
               "N:\\Maschine.dbf"),
            Sz(HKEY_LOCAL_MACHINE, config::kFaxKey, config::kJournalDirValue, "N:\\Maschine"),
            Dword(HKEY_LOCAL_MACHINE, config::kFaxKey, config::kReceive1Value, 1),
            Dword(HKEY_LOCAL_MACHINE, config::kFaxKey, config::kReceive2Value, 1),
            Dword(HKEY_LOCAL_MACHINE, config::kFaxKey, config::kSend1Value, 1),
            Dword(HKEY_LOCAL_MACHINE, config::kFaxKey, config::kSend2Value, 1)};
}

TEST(RegistryWrite, SavingNeverTouchesThePerMachineHive) {
    RegistrySandbox sandbox;
    ASSERT_TRUE(PutAll(MachineLayout()));
    const Snapshot machineBefore = TakeSnapshot(HKEY_LOCAL_MACHINE, kSandboxedKey);

    CLanAssistApp app;
    ASSERT_TRUE(app.SaveSettings("N:\\Adr\\Kunden.dbf", "N:\\Journal", true, 1, 0));

    EXPECT_EQ(TakeSnapshot(HKEY_LOCAL_MACHINE, kSandboxedKey), machineBefore);
    const std::pair<const char*, std::uint32_t> channels[] = {{config::kReceive1Value, 1},
                                                              {config::kSend1Value, 1},
                                                              {config::kReceive2Value, 0},
                                                              {config::kSend2Value, 0}};
    for (const auto& [name, number] : channels)
        EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, config::kFaxKey, name),
                  StoredValue(REG_DWORD, DwordData(number)))
            << name;
    EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, config::kAddressBookKey, config::kAddressBookValue),
              StoredValue(REG_SZ, SzData("N:\\Adr\\Kunden.dbf")));
    EXPECT_EQ(ReadRaw(HKEY_CURRENT_USER, config::kFaxKey, config::kJournalDirValue),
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
    int m_open = 0;
    int m_handedOut = 0;

private:
    class Key : public config::RegistryKey {
    public:
        Key(std::unique_ptr<config::RegistryKey> key, int& open)
            : m_key(std::move(key)), m_open(open) {
            ++m_open;
        }
        ~Key() override { --m_open; }
        int QueryValue(const std::string& name, std::uint32_t& type, unsigned char* data,
                       std::uint32_t& size) override {
            return m_key->QueryValue(name, type, data, size);
        }
        int SetValue(const std::string& name, std::uint32_t type, const unsigned char* data,
                     std::uint32_t size) override {
            return m_key->SetValue(name, type, data, size);
        }

    private:
        std::unique_ptr<config::RegistryKey> m_key;
        int& m_open;
    };

    std::unique_ptr<config::RegistryKey> Count(std::unique_ptr<config::RegistryKey> key) {
        if (!key)
            return nullptr;
        ++m_handedOut;
        return std::make_unique<Key>(std::move(key), m_open);
    }

    config::WinRegistryStore m_store;
};

// Shows nothing; the installation is present in the test below.
class NoMessages : public config::MessageShower {
public:
    int Show(unsigned, unsigned) override { return IDOK; }
};

TEST(RegistryKeys, EveryKeyIsClosedAfterLoadingAndSaving) {
    RegistrySandbox sandbox;
    std::vector<Entry> seed = MachineLayout();
    // Reads that fail in each way on the per-user side before the per-machine side answers.
    seed.push_back(Raw(HKEY_CURRENT_USER, config::kFaxKey, config::kJournalDirValue, REG_EXPAND_SZ,
                       SzData("%TEMP%")));
    seed.push_back(Raw(HKEY_CURRENT_USER, config::kFaxKey, config::kReceive1Value, REG_QWORD,
                       std::string(8, '\0')));
    ASSERT_TRUE(PutAll(seed));

    CountingStore store;
    paths::WinCodePage codePage;
    config::RegistryAccess registry(store, codePage);
    NoMessages messages;
    std::string addressBook, journalDir;
    int role = 0, channels = 0;
    ASSERT_TRUE(config::LoadSettings(registry, messages, addressBook, journalDir, role, channels));
    EXPECT_EQ(journalDir, "N:\\Maschine");
    EXPECT_EQ(store.m_open, 0) << "a key of loading was not closed";
    EXPECT_GT(store.m_handedOut, 0);

    ASSERT_TRUE(config::SaveSettings(registry, addressBook, journalDir, true, role, channels));
    EXPECT_EQ(store.m_open, 0) << "a key of saving was not closed";
}

} // namespace
