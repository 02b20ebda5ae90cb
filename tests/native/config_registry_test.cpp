/*
 * Checks how registry values are read, looked up and written through config::RegistryAccess over a
 * MemoryRegistryStore, which each test or table row builds anew. A read from one hive returns a
 * status and fills a variable of the caller. A lookup tries the current user, then the local
 * machine, then a default, and a write goes to the current user's hive. Errors travel beside the
 * result in an id, which a failing read may overwrite and a successful one leaves alone. The
 * tables seed a store through a function, make one call and compare the outcome with the row.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "support/CodePageModels.h"
#include "support/MemoryRegistryStore.h"
#include "config/RegistryAccess.h"
#include "config/RegistryLayout.h"
#include "res/resource.h"

using config::Hive;
using testing_support::MemoryRegistryStore;

namespace {

// Several levels deep, so that a write into an empty hive has to create the parent keys too.
const char* const kKey = "Software\\GEP\\Test\\Tiefer";
const char* const kValue = "Wert";
// An id that no read records: it stays unless a read records another.
constexpr int kEarlierId = 99;

// Adds no zero byte, so each test decides for itself whether the stored data ends in one.
std::vector<unsigned char> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A store and the operations over it; every test ends with no key left open.
class RegistryTest : public ::testing::Test {
protected:
    // Runs after the test body has ended, so a key held in a local variable there must have been
    // released by its destructor. It sees the fixture's store only; rows with a store of their own
    // have to check it themselves.
    void TearDown() override { EXPECT_EQ(store.OpenKeys(), 0) << "a key was not closed"; }

    // Must stay above registry: members are built in the order of declaration, and registry takes
    // the store in its initializer.
    MemoryRegistryStore store;
    config::RegistryAccess registry{store, testing_support::CodePage1252()};
};

using Seed = std::function<void(MemoryRegistryStore&)>;

// Type and bytes are stored as given, so they may disagree or lack a zero byte. Data with zero
// bytes inside needs a std::string built with an explicit length, since a plain literal would end
// at the first one.
void PutUserRaw(MemoryRegistryStore& s, std::uint32_t type, const std::string& data) {
    s.PutValue(Hive::CurrentUser, kKey, kValue, type, Bytes(data));
}

// A fresh store seeded for one row of a table, and the operations over it.
struct Seeded {
    // The seed runs after both members are built, so access has to see what is put into the store
    // later.
    explicit Seeded(const Seed& seed) { seed(store); }
    MemoryRegistryStore store;
    config::RegistryAccess access{store, testing_support::CodePage1252()};
};

} // namespace

// Pins the contract of one query: size goes in as the room in the buffer and comes back as the
// bytes needed or delivered.
TEST_F(RegistryTest, QueryMirrorsTheAnsiRegistryFunction) {
    store.PutString(Hive::CurrentUser, kKey, "Long", std::string(299, 'x'));
    store.PutValue(Hive::CurrentUser, kKey, "Bare", config::kRegSz, Bytes("12345678"));
    auto key = store.OpenForQuery(Hive::CurrentUser, "SOFTWARE\\gep\\test\\TIEFER");
    ASSERT_TRUE(key) << "key paths match without regard to case";

    // The first byte is a marker that shows whether a failed query wrote into the buffer.
    unsigned char buffer[256] = {'u'};
    std::uint32_t type = 77;
    std::uint32_t size = sizeof buffer;
    EXPECT_EQ(key->QueryValue("long", type, buffer, size), config::kErrorMoreData);
    // 299 characters and the zero byte make 300, more than the 256 bytes on offer; the caller
    // learns the size it needs.
    EXPECT_EQ(size, 300u);
    EXPECT_EQ(buffer[0], 'u') << "the buffer stays untouched when the data does not fit";

    // The eight stored bytes would fit, but the zero byte added on reading makes nine, so a buffer
    // of 8 is refused and one of 9 is just enough.
    size = 8;
    EXPECT_EQ(key->QueryValue("Bare", type, buffer, size), config::kErrorMoreData)
        << "a string stored without its zero byte is handed back with one";
    size = 9;
    EXPECT_EQ(key->QueryValue("Bare", type, buffer, size), config::kErrorSuccess);
    EXPECT_EQ(size, 9u);
    EXPECT_EQ(buffer[8], 0);

    // Both get fresh marker values, because the earlier queries changed them; a missing value must
    // leave them alone.
    type = 77;
    size = 5;
    EXPECT_EQ(key->QueryValue("Missing", type, buffer, size), config::kErrorFileNotFound);
    EXPECT_EQ(type, 77u);
    EXPECT_EQ(size, 5u);

    EXPECT_EQ(key->SetValue("X", config::kRegDword, buffer, 4), config::kErrorAccessDenied)
        << "a key opened for query cannot be written";
    EXPECT_FALSE(store.OpenForQuery(Hive::LocalMachine, kKey)) << "the hives are apart";
}

// Status 0 is success, -1 a key that cannot be opened, -2 a wrong type and -3 an empty string; 2
// and 234 are the registry's own codes for a missing value and for too much data. Only the
// negative ones record an error id. The text is replaced on success and cleared for an empty
// string, and otherwise keeps its old content.
TEST_F(RegistryTest, ReadStringValue) {
    struct Case {
        const char* what;
        Seed seed;
        int status;
        std::string text;
        int errorId;
    };
    // The longest text that can be read: 255 bytes and a zero byte make 256. One character more
    // needs 257, whether or not its zero byte was stored.
    const std::string full(255, 'p');
    const std::vector<Case> cases = {
        {"key missing", [](auto&) {}, -1, "old", IDS_ERR_NO_INSTALLATION},
        {"key not readable",
         [](auto& s) {
             // The value itself is valid, so the failure can come only from opening the key; it
             // must look the same as a missing key.
             s.PutString(Hive::CurrentUser, kKey, kValue, "X:\\Fax");
             s.FailOpen(Hive::CurrentUser, kKey);
         },
         -1, "old", IDS_ERR_NO_INSTALLATION},
        {"value missing", [](auto& s) { s.AddKey(Hive::CurrentUser, kKey); }, 2, "old", kEarlierId},
        {"string", [](auto& s) { s.PutString(Hive::CurrentUser, kKey, kValue, "X:\\Fax"); }, 0,
         "X:\\Fax", kEarlierId},
        {"blanks kept", [](auto& s) { s.PutString(Hive::CurrentUser, kKey, kValue, " X: "); }, 0,
         " X: ", kEarlierId},
        {"expandable string",
         [](auto& s) { PutUserRaw(s, config::kRegExpandSz, std::string("%TEMP%\0", 7)); }, -2,
         "old", IDS_ERR_WRONG_TYPE},
        {"number", [](auto& s) { s.PutDword(Hive::CurrentUser, kKey, kValue, 1); }, -2, "old",
         IDS_ERR_WRONG_TYPE},
        {"empty string", [](auto& s) { s.PutString(Hive::CurrentUser, kKey, kValue, ""); }, -3, "",
         IDS_ERR_EMPTY_ENTRY},
        {"empty without zero byte", [](auto& s) { PutUserRaw(s, config::kRegSz, ""); }, -3, "",
         IDS_ERR_EMPTY_ENTRY},
        {"up to the first zero byte",
         [](auto& s) { PutUserRaw(s, config::kRegSz, std::string("AB\0CD", 6)); }, 0, "AB",
         kEarlierId},
        {"255 bytes and zero fit",
         [&](auto& s) { s.PutString(Hive::CurrentUser, kKey, kValue, full); }, 0, full, kEarlierId},
        {"255 bytes without zero fit", [&](auto& s) { PutUserRaw(s, config::kRegSz, full); }, 0,
         full, kEarlierId},
        {"256 bytes and zero do not fit",
         [&](auto& s) { s.PutString(Hive::CurrentUser, kKey, kValue, full + "p"); }, 234, "old",
         kEarlierId},
        {"256 bytes without zero do not fit",
         [&](auto& s) { PutUserRaw(s, config::kRegSz, full + "p"); }, 234, "old", kEarlierId},
    };
    for (const Case& c : cases) {
        Seeded row(c.seed);
        // Markers that no row stores, so an untouched variable can be told from one that was
        // written.
        std::string text = "old";
        int errorId = kEarlierId;
        EXPECT_EQ(row.access.ReadStringValue(Hive::CurrentUser, kKey, kValue, text, errorId),
                  c.status)
            << c.what;
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(errorId, c.errorId) << c.what;
        // The row has its own store, which TearDown does not look at.
        EXPECT_EQ(row.store.OpenKeys(), 0) << c.what;
    }
}

// The same statuses as for strings. Eight bytes of a wrong type give 234 and not -2, so the size
// is judged before the type. Four bytes of a wrong type give -2, so a fitting length alone is not
// enough. The two bytes 2 and 1 are accepted and read low byte first, as 0x0102, with the upper
// half zero.
TEST_F(RegistryTest, ReadDwordValue) {
    struct Case {
        const char* what;
        Seed seed;
        int status;
        std::uint32_t number;
        int errorId;
    };
    const std::vector<Case> cases = {
        {"key missing", [](auto&) {}, -1, 7, IDS_ERR_NO_INSTALLATION},
        {"value missing", [](auto& s) { s.AddKey(Hive::CurrentUser, kKey); }, 2, 7, kEarlierId},
        {"number", [](auto& s) { s.PutDword(Hive::CurrentUser, kKey, kValue, 0x01020304); }, 0,
         0x01020304, kEarlierId},
        {"four bytes of another type",
         [](auto& s) { PutUserRaw(s, 3, std::string("\1\0\0\0", 4)); }, -2, 7, IDS_ERR_WRONG_TYPE},
        {"string of four bytes", [](auto& s) { s.PutString(Hive::CurrentUser, kKey, kValue, "1"); },
         -2, 7, IDS_ERR_WRONG_TYPE},
        {"longer than four bytes", [](auto& s) { PutUserRaw(s, 3, "12345678"); }, 234, 7,
         kEarlierId},
        {"number of two bytes", [](auto& s) { PutUserRaw(s, config::kRegDword, "\2\1"); }, 0,
         0x0102, kEarlierId},
    };
    for (const Case& c : cases) {
        Seeded row(c.seed);
        std::uint32_t number = 7;
        int errorId = kEarlierId;
        EXPECT_EQ(row.access.ReadDwordValue(Hive::CurrentUser, kKey, kValue, number, errorId),
                  c.status)
            << c.what;
        EXPECT_EQ(number, c.number) << c.what;
        EXPECT_EQ(errorId, c.errorId) << c.what;
        EXPECT_EQ(row.store.OpenKeys(), 0) << c.what;
    }
}

// Per user first, per machine second, then the default; the id of every failure stays.
TEST_F(RegistryTest, ReadStringLooksUpUserThenMachineThenDefault) {
    struct Case {
        const char* what;
        Seed seed;
        std::string result;
        int errorId;
    };
    // Shared by the rows that expect the lookup to get past the user's hive; its text in the
    // result proves that the machine's value was used.
    auto machine = [](auto& s) { s.PutString(Hive::LocalMachine, kKey, kValue, "M:\\Fax"); };
    const std::vector<Case> cases = {
        {"both keys without the value",
         [](auto& s) {
             // Both keys exist, so the lookup meets two missing values, and those record no id:
             // the default comes back with the id still 0.
             s.AddKey(Hive::CurrentUser, kKey);
             s.AddKey(Hive::LocalMachine, kKey);
         },
         "Default", 0},
        {"nothing at all", [](auto&) {}, "Default", IDS_ERR_NO_INSTALLATION},
        {"user key missing", machine, "M:\\Fax", IDS_ERR_NO_INSTALLATION},
        {"user value expandable",
         [&](auto& s) {
             machine(s);
             PutUserRaw(s, config::kRegExpandSz, "%APPDATA%");
         },
         "M:\\Fax", IDS_ERR_WRONG_TYPE},
        {"user value empty",
         [&](auto& s) {
             machine(s);
             s.PutString(Hive::CurrentUser, kKey, kValue, "");
         },
         "M:\\Fax", IDS_ERR_EMPTY_ENTRY},
        {"user value too long",
         [&](auto& s) {
             machine(s);
             // 300 characters exceed the 255 that fit. This failure records no id, so the
             // machine's value steps in without a trace.
             s.PutString(Hive::CurrentUser, kKey, kValue, std::string(300, 'u'));
         },
         "M:\\Fax", 0},
        {"user value wins",
         [&](auto& s) {
             machine(s);
             s.PutString(Hive::CurrentUser, kKey, kValue, "U:\\Fax");
         },
         "U:\\Fax", 0},
        {"user value trimmed",
         [](auto& s) { s.PutString(Hive::CurrentUser, kKey, kValue, " \tU:\\Fax \r\n"); },
         "U:\\Fax", 0},
        {"user value of blanks is read, then trimmed to nothing",
         [&](auto& s) {
             machine(s);
             // Emptiness is judged before trimming. Three blanks therefore count as a value found,
             // hide the machine's one and come back as an empty text, whereas a truly empty entry
             // falls through to the machine.
             s.PutString(Hive::CurrentUser, kKey, kValue, "   ");
         },
         "", 0},
        {"machine value expandable, user key empty of values",
         [](auto& s) {
             // With the key in place the user's side records nothing, so the id can come only from
             // the machine's value.
             s.AddKey(Hive::CurrentUser, kKey);
             s.PutValue(Hive::LocalMachine, kKey, kValue, config::kRegExpandSz, Bytes("x"));
         },
         "Default", IDS_ERR_WRONG_TYPE},
    };
    for (const Case& c : cases) {
        Seeded row(c.seed);
        int errorId = 0;
        // The default is passed with blanks around it and expected without them: it is trimmed
        // like a stored value.
        EXPECT_EQ(row.access.ReadString(kKey, kValue, errorId, " Default "), c.result) << c.what;
        EXPECT_EQ(errorId, c.errorId) << c.what;
    }
}

TEST_F(RegistryTest, ReadDwordLooksUpUserThenMachineThenDefault) {
    struct Case {
        const char* what;
        Seed seed;
        std::uint32_t result;
        int errorId;
    };
    auto machine = [](auto& s) { s.PutDword(Hive::LocalMachine, kKey, kValue, 5); };
    const std::vector<Case> cases = {
        {"nothing at all", [](auto&) {}, 9, IDS_ERR_NO_INSTALLATION},
        {"user key missing", machine, 5, IDS_ERR_NO_INSTALLATION},
        {"user value of wrong type",
         [&](auto& s) {
             machine(s);
             s.PutString(Hive::CurrentUser, kKey, kValue, "1");
         },
         5, IDS_ERR_WRONG_TYPE},
        {"user value missing, machine key missing",
         [](auto& s) { s.AddKey(Hive::CurrentUser, kKey); }, 9, IDS_ERR_NO_INSTALLATION},
        {"user value wins",
         [&](auto& s) {
             machine(s);
             // A stored 0 is a real value and must not be taken for a missing one, although the
             // machine offers 5.
             s.PutDword(Hive::CurrentUser, kKey, kValue, 0);
         },
         0, 0},
    };
    for (const Case& c : cases) {
        Seeded row(c.seed);
        int errorId = 0;
        EXPECT_EQ(row.access.ReadDword(kKey, kValue, errorId, 9), c.result) << c.what;
        EXPECT_EQ(errorId, c.errorId) << c.what;
    }
}

TEST_F(RegistryTest, ErrorIdIsSharedAndNeverReset) {
    store.PutString(Hive::CurrentUser, kKey, "Good", "G");
    store.PutString(Hive::CurrentUser, kKey, "Empty", "");
    int errorId = 0;
    // The key is in neither hive, so the id is set although the call itself only hands back the
    // default.
    registry.ReadString("Software\\Missing", kValue, errorId, "");
    EXPECT_EQ(errorId, IDS_ERR_NO_INSTALLATION);
    EXPECT_EQ(registry.ReadString(kKey, "Good", errorId, ""), "G");
    EXPECT_EQ(errorId, IDS_ERR_NO_INSTALLATION) << "a later success leaves the id";
    std::uint32_t number = 0;
    // "Good" holds a string, so reading it as a number fails and replaces the id of the earlier
    // failure.
    registry.ReadDwordValue(Hive::CurrentUser, kKey, "Good", number, errorId);
    EXPECT_EQ(errorId, IDS_ERR_WRONG_TYPE) << "the last failure of any read wins";
    std::string text;
    registry.ReadStringValue(Hive::CurrentUser, kKey, "Empty", text, errorId);
    EXPECT_EQ(errorId, IDS_ERR_EMPTY_ENTRY);
}

TEST_F(RegistryTest, WritesGoToTheUserOnlyAndCreateTheKeys) {
    // The same names are filled in the machine's hive first, so that a write landing there would
    // show.
    store.PutString(Hive::LocalMachine, kKey, kValue, "M:\\Fax");
    store.PutDword(Hive::LocalMachine, kKey, "Zahl", 1);
    EXPECT_TRUE(registry.WriteAll({registry.StringToWrite(kKey, kValue, "U:\\Fax"),
                                   config::RegistryAccess::DwordToWrite(kKey, "Zahl", 0)}));
    EXPECT_EQ(store.StringAt(Hive::CurrentUser, kKey, kValue), "U:\\Fax");
    EXPECT_EQ(store.DwordAt(Hive::CurrentUser, kKey, "Zahl"), 0u);
    EXPECT_TRUE(store.HasKey(Hive::CurrentUser, "Software\\GEP"));
    EXPECT_EQ(store.StringAt(Hive::LocalMachine, kKey, kValue), "M:\\Fax");
    EXPECT_EQ(store.DwordAt(Hive::LocalMachine, kKey, "Zahl"), 1u);
    // Looks at the raw bytes: the six characters of the path must be followed by a zero byte,
    // seven in all.
    const MemoryRegistryStore::Value* stored = store.Find(Hive::CurrentUser, kKey, kValue);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->data, Bytes(std::string("U:\\Fax\0", 7))) << "stored with its zero byte";
}

TEST_F(RegistryTest, WritesReportAFailureToCreateOrSet) {
    const auto dword = config::RegistryAccess::DwordToWrite;
    store.FailCreate(Hive::CurrentUser, kKey);
    EXPECT_FALSE(registry.WriteAll({registry.StringToWrite(kKey, kValue, "X")}));
    EXPECT_FALSE(registry.WriteAll({dword(kKey, kValue, 1)}));
    // The failure is tied to one value name, so another value under the same key can still be
    // written.
    store.FailSet(Hive::CurrentUser, "Software\\Other", "Locked");
    EXPECT_FALSE(registry.WriteAll({registry.StringToWrite("Software\\Other", "Locked", "X")}));
    EXPECT_FALSE(registry.WriteAll({dword("Software\\Other", "Locked", 1)}));
    EXPECT_TRUE(registry.WriteAll({dword("Software\\Other", "Free", 1)}));
    // Only "Free" got through; the refused writes must leave no value behind.
    EXPECT_EQ(store.ValueCount(), 1u);
}

// A string write stores at most 255 bytes and never the first half of a double-byte character.
TEST(RegistryWrite, CutsTo255BytesAtAWholeCharacter) {
    const std::string kanji = "\x82\xA0"; // one Shift JIS character
    struct Case {
        const char* what;
        // A reference, so the code page handed in must outlive the table.
        const paths::CodePage& codePage;
        std::string text;
        std::string stored;
    };
    // The limit is 255 bytes. After 254 letters a pair takes bytes 255 and 256, so code page 932
    // drops it whole and 254 bytes stay; after 253 letters it ends at byte 255 and fits. Code page
    // 1252 sees two separate characters and keeps the first.
    const std::vector<Case> cases = {
        {"300 single bytes", testing_support::CodePage1252(), std::string(300, 'a'),
         std::string(255, 'a')},
        {"exactly 255", testing_support::CodePage1252(), std::string(255, 'a'),
         std::string(255, 'a')},
        {"a pair across the cut", testing_support::CodePage932(),
         std::string(254, 'a') + kanji + "b", std::string(254, 'a')},
        {"a pair ending at the cut", testing_support::CodePage932(),
         std::string(253, 'a') + kanji + "b", std::string(253, 'a') + kanji},
        {"the same bytes under 1252", testing_support::CodePage1252(),
         std::string(254, 'a') + kanji, std::string(254, 'a') + "\x82"},
        {"up to a zero byte", testing_support::CodePage1252(), std::string("ab\0cd", 5), "ab"},
    };
    for (const Case& c : cases) {
        MemoryRegistryStore store;
        config::RegistryAccess registry(store, c.codePage);
        EXPECT_TRUE(registry.WriteAll({registry.StringToWrite(kKey, kValue, c.text)})) << c.what;
        EXPECT_EQ(store.StringAt(Hive::CurrentUser, kKey, kValue), c.stored) << c.what;
    }
}
