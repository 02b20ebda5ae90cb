// Shared by the configuration tests on Windows and the end-to-end driver (header only, so that
// both kinds of test program can take it without a library of its own).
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

namespace registry_sandbox {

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

inline fw::OwnedKey OpenKey(const Place& place, const std::string& path, REGSAM access,
                            LONG* code = nullptr) {
    HKEY key = nullptr;
    LONG result = RegOpenKeyExA(place.hive, path.c_str(), 0, access | place.view, &key);
    if (code != nullptr)
        *code = result;
    return fw::OwnedKey(result == ERROR_SUCCESS ? key : nullptr);
}

inline bool HasKey(const Place& place, const std::string& path) {
    return static_cast<bool>(OpenKey(place, path, KEY_READ));
}

// True only when the key is known not to exist, not when it merely cannot be opened.
inline bool IsMissing(const Place& place, const std::string& path) {
    LONG code = ERROR_SUCCESS;
    OpenKey(place, path, KEY_READ, &code);
    return code == ERROR_FILE_NOT_FOUND;
}

// Creates the key path as needed; empty on failure.
inline fw::OwnedKey CreateKey(const Place& place, const std::string& path) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(place.hive, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS | place.view, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return fw::OwnedKey();
    return fw::OwnedKey(key);
}

inline void CollectKey(HKEY key, REGSAM view, const std::string& prefix, Snapshot& out) {
    char name[16384];
    for (DWORD i = 0;; ++i) {
        DWORD nameLength = sizeof name;
        DWORD type = 0;
        DWORD size = 0;
        if (RegEnumValueA(key, i, name, &nameLength, nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS)
            break;
        std::string data(size, '\0');
        nameLength = sizeof name;
        RegEnumValueA(key, i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(&data[0]),
                      &size);
        data.resize(size);
        out[prefix + "|" + name] = {type, data};
    }
    for (DWORD i = 0;; ++i) {
        DWORD nameLength = sizeof name;
        if (RegEnumKeyExA(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        std::string path = prefix.empty() ? name : prefix + "\\" + name;
        out[path] = {REG_NONE, std::string()};
        HKEY sub = nullptr;
        if (RegOpenKeyExA(key, name, 0, KEY_READ | view, &sub) == ERROR_SUCCESS) {
            fw::OwnedKey owned(sub);
            CollectKey(owned.Get(), view, path, out);
        }
    }
}

// Everything below the key path; empty when the key does not exist.
inline Snapshot TakeSnapshot(const Place& place, const std::string& path) {
    Snapshot out;
    fw::OwnedKey key = OpenKey(place, path, KEY_READ);
    if (key)
        CollectKey(key.Get(), place.view, "", out);
    return out;
}

// One value as stored, or nothing when the key or the value is missing.
inline std::optional<StoredValue> ReadRaw(const Place& place, const std::string& path,
                                          const std::string& name) {
    fw::OwnedKey key = OpenKey(place, path, KEY_QUERY_VALUE);
    if (!key)
        return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::string data(size, '\0');
    if (RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data[0]),
                         &size) != ERROR_SUCCESS)
        return std::nullopt;
    data.resize(size);
    return StoredValue{type, data};
}

inline bool AddKey(const Place& place, const std::string& path) {
    return static_cast<bool>(CreateKey(place, path));
}

// Seeding: stores the bytes exactly as given, under any type.
inline bool Put(const Place& place, const std::string& path, const std::string& name, DWORD type,
                const std::string& data) {
    fw::OwnedKey key = CreateKey(place, path);
    return key && RegSetValueExA(key.Get(), name.c_str(), 0, type,
                                 reinterpret_cast<const BYTE*>(data.data()),
                                 static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

// Removes the key with everything below it; true when it is gone, or was never there.
inline bool DeleteTree(const Place& place, const std::string& path) {
    {
        LONG code = ERROR_SUCCESS;
        fw::OwnedKey key = OpenKey(place, path, KEY_ALL_ACCESS, &code);
        if (!key)
            return code == ERROR_FILE_NOT_FOUND;
        // RegDeleteTreeA has no view of its own: it works on the key opened in the view.
        if (RegDeleteTreeA(key.Get(), nullptr) != ERROR_SUCCESS)
            return false;
    }
    return RegDeleteKeyExA(place.hive, path.c_str(), place.view, 0) == ERROR_SUCCESS;
}

// The bytes of a string value with its zero byte, and of a 32-bit number.
inline std::string SzData(const std::string& text) {
    return text + '\0';
}
inline std::string DwordData(DWORD number) {
    return std::string(reinterpret_cast<const char*>(&number), sizeof number);
}

// One key or value to seed.
struct Entry {
    Place place;
    std::string key;
    bool keyOnly;
    std::string name;
    DWORD type;
    std::string data;
};

inline Entry KeyOnly(const Place& place, const std::string& key) {
    return {place, key, true, "", REG_NONE, ""};
}
inline Entry Raw(const Place& place, const std::string& key, const std::string& name, DWORD type,
                 const std::string& data) {
    return {place, key, false, name, type, data};
}
inline Entry Sz(const Place& place, const std::string& key, const std::string& name,
                const std::string& text) {
    return Raw(place, key, name, REG_SZ, SzData(text));
}
inline Entry Dword(const Place& place, const std::string& key, const std::string& name,
                   DWORD number) {
    return Raw(place, key, name, REG_DWORD, DwordData(number));
}

// Seeds every entry; false when one could not be stored.
inline bool PutAll(const std::vector<Entry>& entries) {
    bool ok = true;
    for (const Entry& e : entries)
        ok = (e.keyOnly ? AddKey(e.place, e.key) : Put(e.place, e.key, e.name, e.type, e.data)) &&
             ok;
    return ok;
}

// Copies the key from, with everything below it, into the key to of the same place.
using CopyStep =
    std::function<bool(const Place& place, const std::string& from, const std::string& to)>;

inline bool CopyTree(const Place& place, const std::string& from, const std::string& to) {
    fw::OwnedKey source = OpenKey(place, from, KEY_READ);
    if (!source)
        return false;
    fw::OwnedKey target = CreateKey(place, to);
    return target && RegCopyTreeA(source.Get(), nullptr, target.Get()) == ERROR_SUCCESS;
}

// Moves one key of one place out of a test's way into a backup key of the same place, and puts
// it back afterwards. The backup key records in a value what it holds, so that a later run can
// finish what an aborted one left: the key is deleted only once a whole copy of it is kept,
// a key that was not there is deleted again on restoring, and a copy that cannot be put back
// stays in the backup for the next run.
class KeySetAside {
public:
    KeySetAside(const Place& place, std::string key, std::string backup, CopyStep copy = CopyTree)
        : m_place(place), m_key(std::move(key)), m_backup(std::move(backup)),
          m_copy(std::move(copy)) {}
    KeySetAside(const KeySetAside&) = delete;
    KeySetAside& operator=(const KeySetAside&) = delete;

    // Puts back what a set-aside holds: the copy of the key when it kept one, no key when there
    // was none, and the key as it is when no copy was completed. True when no backup is left.
    bool Restore() {
        fw::OwnedKey backup = OpenKey(m_place, m_backup, KEY_READ);
        if (!backup)
            return IsMissing(m_place, m_backup);
        DWORD state = 0;
        DWORD size = sizeof state;
        if (RegQueryValueExA(backup.Get(), kStateValue, nullptr, nullptr,
                             reinterpret_cast<BYTE*>(&state), &size) != ERROR_SUCCESS)
            state = 0;
        backup.Reset();
        if (state == kCopied && (!DeleteTree(m_place, m_key) || !m_copy(m_place, CopyKey(), m_key)))
            return false;
        if (state == kNothingToKeep && !DeleteTree(m_place, m_key))
            return false;
        return DeleteTree(m_place, m_backup);
    }

    // Moves the key out of the way; call it after Restore has answered true. True when the key
    // is gone, set aside or never there; false when it stays in place.
    bool SetAside() {
        const bool missing = IsMissing(m_place, m_key);
        if (!missing && !HasKey(m_place, m_key))
            return false;
        fw::OwnedKey backup = CreateKey(m_place, m_backup);
        if (!backup)
            return false;
        if (missing)
            return SetState(backup, kNothingToKeep);
        if (!m_copy(m_place, m_key, CopyKey()) || !SetState(backup, kCopied))
            return false;
        return DeleteTree(m_place, m_key);
    }

private:
    static constexpr const char* kStateValue = "SetAside";
    static constexpr DWORD kNothingToKeep = 1;
    static constexpr DWORD kCopied = 2;

    std::string CopyKey() const { return m_backup + "\\Copy"; }
    static bool SetState(const fw::OwnedKey& backup, DWORD state) {
        return RegSetValueExA(backup.Get(), kStateValue, 0, REG_DWORD,
                              reinterpret_cast<const BYTE*>(&state), sizeof state) == ERROR_SUCCESS;
    }

    Place m_place;
    std::string m_key;
    std::string m_backup;
    CopyStep m_copy;
};

// Sets Software\GEP aside in the current user's hive and in both views of the machine's for
// the lifetime of the object, so that a test starts with none of it, and puts it back
// afterwards, removing whatever the test made there. Backups that an aborted run left behind
// are put back first. A test goes on only when Ready.
class RegistrySandbox {
public:
    // Another backup key name lets a sandbox run inside another one.
    explicit RegistrySandbox(const std::string& backupKey = kBackupKey) {
        for (const Place* place : {&kUser, &kMachine64, &kMachine32})
            m_keys.push_back(std::make_unique<KeySetAside>(*place, kSandboxedKey,
                                                           backupKey + "." + place->name));
        m_ready = RestoreAll();
        for (auto& key : m_keys)
            m_ready = m_ready && key->SetAside();
    }
    ~RegistrySandbox() { RestoreAll(); }
    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;

    // True when every place is free of the keys.
    bool Ready() const { return m_ready; }

private:
    // In the reverse order of setting aside: where both views are one key (a system without
    // a 32-bit view), the first place holds the copy and must be restored last.
    bool RestoreAll() {
        bool ok = true;
        for (auto it = m_keys.rbegin(); it != m_keys.rend(); ++it)
            ok = (*it)->Restore() && ok;
        return ok;
    }

    std::vector<std::unique_ptr<KeySetAside>> m_keys;
    bool m_ready = false;
};

} // namespace registry_sandbox
