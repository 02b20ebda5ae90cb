// The registry of a test program's prefix, seeded and read back and set aside while a test
// runs: shared by the configuration tests on Windows, the end-to-end drivers and the demo.
#pragma once
#include <windows.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "framework/Handle.h"

namespace testing_support {

// Where a key lies: a hive, and the view of the registry it is opened in.
struct Place {
    HKEY hive;
    REGSAM view;
    const char* name;
};

// The current user's keys are one in both views. The machine's Software key has one per view,
// and the 32-bit fax suite keeps its keys in the 32-bit one, where the program reads them.
inline const Place kUser{HKEY_CURRENT_USER, 0, "User"};
inline const Place kMachine32{HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, "Machine32"};
inline const Place kMachine64{HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, "Machine64"};

// The program's keys and those of the suite all lie below this key.
constexpr const char* kSandboxedKey = "Software\\GEP";
// Present while a sandbox is active, one per place, named after it.
constexpr const char* kBackupKey = "Software\\LanAssistTestBackup";

// The type and the raw bytes of a value.
using StoredValue = std::pair<DWORD, std::string>;
// Every key below a key ("sub\key" -> REG_NONE) and every value ("sub\key|name" -> value).
using Snapshot = std::map<std::string, StoredValue>;

fw::OwnedKey OpenKey(const Place& place, const std::string& path, REGSAM access,
                     LONG* code = nullptr);

bool HasKey(const Place& place, const std::string& path);

// True only when the key is known not to exist, not when it merely cannot be opened.
bool IsMissing(const Place& place, const std::string& path);

// Creates the key path as needed; empty on failure.
fw::OwnedKey CreateKey(const Place& place, const std::string& path);

void CollectKey(HKEY key, REGSAM view, const std::string& prefix, Snapshot& out);

// Everything below the key path; empty when the key does not exist.
Snapshot TakeSnapshot(const Place& place, const std::string& path);

// One value as stored, or nothing when the key or the value is missing.
std::optional<StoredValue> ReadRaw(const Place& place, const std::string& path,
                                   const std::string& name);

bool AddKey(const Place& place, const std::string& path);

// Seeding: stores the bytes exactly as given, under any type.
bool Put(const Place& place, const std::string& path, const std::string& name, DWORD type,
         const std::string& data);

// Removes the key with everything below it; true when it is gone, or was never there.
bool DeleteTree(const Place& place, const std::string& path);

// The bytes of a string value with its zero byte, and of a 32-bit number.
std::string SzData(const std::string& text);
std::string DwordData(DWORD number);

// One key or value to seed.
struct Entry {
    Place place;
    std::string key;
    bool keyOnly;
    std::string name;
    DWORD type;
    std::string data;
};

Entry KeyOnly(const Place& place, const std::string& key);
Entry Raw(const Place& place, const std::string& key, const std::string& name, DWORD type,
          const std::string& data);
Entry Sz(const Place& place, const std::string& key, const std::string& name,
         const std::string& text);
Entry Dword(const Place& place, const std::string& key, const std::string& name, DWORD number);

// Seeds every entry; false when one could not be stored.
bool PutAll(const std::vector<Entry>& entries);

// Copies the key from, with everything below it, into the key to of the same place.
using CopyStep =
    std::function<bool(const Place& place, const std::string& from, const std::string& to)>;

bool CopyTree(const Place& place, const std::string& from, const std::string& to);

// Moves one key of one place out of a test's way into a backup key of the same place, and puts
// it back afterwards. The backup key records in a value what it holds, so that a later run can
// finish what an aborted one left: the key is deleted only once a whole copy of it is kept,
// a key that was not there is deleted again on restoring, and a copy that cannot be put back
// stays in the backup for the next run.
class KeySetAside {
public:
    KeySetAside(const Place& place, std::string key, std::string backup, CopyStep copy = CopyTree)
        : m_place(place), m_strKey(std::move(key)), m_strBackup(std::move(backup)),
          m_copy(std::move(copy)) {}
    KeySetAside(const KeySetAside&) = delete;
    KeySetAside& operator=(const KeySetAside&) = delete;

    // Puts back what a set-aside holds: the copy of the key when it kept one, no key when there
    // was none, and the key as it is when no copy was completed. True when no backup is left.
    bool Restore();

    // Moves the key out of the way; call it after Restore has answered true. True when the key
    // is gone, set aside or never there; false when it stays in place.
    bool SetAside();

private:
    static constexpr const char* kStateValue = "SetAside";
    static constexpr DWORD kNothingToKeep = 1;
    static constexpr DWORD kCopied = 2;

    std::string CopyKey() const { return m_strBackup + "\\Copy"; }
    static bool SetState(const fw::OwnedKey& backup, DWORD state);

    Place m_place;
    std::string m_strKey;
    std::string m_strBackup;
    CopyStep m_copy;
};

// Sets Software\GEP aside in the current user's hive and in both views of the machine's for
// the lifetime of the object, so that a test starts with none of it, and puts it back
// afterwards, removing whatever the test made there. Backups that an aborted run left behind
// are put back first. A test goes on only when Ready.
class RegistrySandbox {
public:
    // Another backup key name lets a sandbox run inside another one.
    explicit RegistrySandbox(const std::string& backupKey = kBackupKey);
    ~RegistrySandbox() { RestoreAll(); }
    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;

    // True when every place is free of the keys.
    bool Ready() const { return m_bReady; }

private:
    // In the reverse order of setting aside: where both views are one key (a system without
    // a 32-bit view), the first place holds the copy and must be restored last.
    bool RestoreAll();

    std::vector<std::unique_ptr<KeySetAside>> m_keys;
    bool m_bReady = false;
};

} // namespace testing_support
