// Shared by the configuration tests on Windows and the end-to-end driver (header only, so that
// both kinds of test program can take it without a library of its own).
#pragma once
#include <windows.h>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace registry_sandbox {

// The program's keys and those of the suite all lie below this key.
constexpr const char* kSandboxedKey = "Software\\GEP";
// Present while a sandbox is active; holds the set-aside keys when there were any.
constexpr const char* kBackupKey = "Software\\LanAssistTestBackup";
constexpr const char* kBackupCopyKey = "Software\\LanAssistTestBackup\\GEP";

// The type and the raw bytes of a value.
using StoredValue = std::pair<DWORD, std::string>;
// Every key below a key ("sub\key" -> REG_NONE) and every value ("sub\key|name" -> value).
using Snapshot = std::map<std::string, StoredValue>;

inline bool HasKey(HKEY hive, const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(hive, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

inline void CollectKey(HKEY key, const std::string& prefix, Snapshot& out) {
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
        if (RegOpenKeyExA(key, name, 0, KEY_READ, &sub) == ERROR_SUCCESS) {
            CollectKey(sub, path, out);
            RegCloseKey(sub);
        }
    }
}

// Everything below the key path; empty when the key does not exist.
inline Snapshot TakeSnapshot(HKEY hive, const std::string& path) {
    Snapshot out;
    HKEY key = nullptr;
    if (RegOpenKeyExA(hive, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return out;
    CollectKey(key, "", out);
    RegCloseKey(key);
    return out;
}

// One value as stored, or nothing when the key or the value is missing.
inline std::optional<StoredValue> ReadRaw(HKEY hive, const std::string& path,
                                          const std::string& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(hive, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    std::optional<StoredValue> result;
    if (RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        std::string data(size, '\0');
        if (RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data[0]),
                             &size) == ERROR_SUCCESS) {
            data.resize(size);
            result = StoredValue{type, data};
        }
    }
    RegCloseKey(key);
    return result;
}

// Creates the key path as needed; the caller closes the key. Null on failure.
inline HKEY CreateKey(HKEY hive, const std::string& path) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(hive, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

inline bool AddKey(HKEY hive, const std::string& path) {
    HKEY key = CreateKey(hive, path);
    if (key == nullptr)
        return false;
    RegCloseKey(key);
    return true;
}

// Seeding: stores the bytes exactly as given, under any type.
inline bool Put(HKEY hive, const std::string& path, const std::string& name, DWORD type,
                const std::string& data) {
    HKEY key = CreateKey(hive, path);
    if (key == nullptr)
        return false;
    LONG code =
        RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                       static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    return code == ERROR_SUCCESS;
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
    HKEY hive;
    std::string key;
    bool keyOnly;
    std::string name;
    DWORD type;
    std::string data;
};

inline Entry KeyOnly(HKEY hive, const std::string& key) {
    return {hive, key, true, "", REG_NONE, ""};
}
inline Entry Raw(HKEY hive, const std::string& key, const std::string& name, DWORD type,
                 const std::string& data) {
    return {hive, key, false, name, type, data};
}
inline Entry Sz(HKEY hive, const std::string& key, const std::string& name,
                const std::string& text) {
    return Raw(hive, key, name, REG_SZ, SzData(text));
}
inline Entry Dword(HKEY hive, const std::string& key, const std::string& name, DWORD number) {
    return Raw(hive, key, name, REG_DWORD, DwordData(number));
}

// Seeds every entry; false when one could not be stored.
inline bool PutAll(const std::vector<Entry>& entries) {
    bool ok = true;
    for (const Entry& e : entries)
        ok = (e.keyOnly ? AddKey(e.hive, e.key) : Put(e.hive, e.key, e.name, e.type, e.data)) && ok;
    return ok;
}

// Sets the keys below Software\GEP of both hives aside for the lifetime of the object, so that a
// test starts with none of them, and puts them back afterwards, removing whatever the test
// made there. A backup that an aborted run left behind is put back first.
class RegistrySandbox {
public:
    RegistrySandbox() {
        for (HKEY hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
            Restore(hive);
            SetAside(hive);
        }
    }
    ~RegistrySandbox() {
        for (HKEY hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
            Restore(hive);
    }
    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;

private:
    static bool CopyTree(HKEY hive, const char* from, const char* to) {
        HKEY source = nullptr;
        if (RegOpenKeyExA(hive, from, 0, KEY_READ, &source) != ERROR_SUCCESS)
            return false;
        HKEY target = CreateKey(hive, to);
        bool ok = target != nullptr && RegCopyTreeA(source, nullptr, target) == ERROR_SUCCESS;
        if (target != nullptr)
            RegCloseKey(target);
        RegCloseKey(source);
        return ok;
    }
    static void SetAside(HKEY hive) {
        AddKey(hive, kBackupKey);
        if (HasKey(hive, kSandboxedKey) && CopyTree(hive, kSandboxedKey, kBackupCopyKey))
            RegDeleteTreeA(hive, kSandboxedKey);
    }
    static void Restore(HKEY hive) {
        if (!HasKey(hive, kBackupKey))
            return;
        RegDeleteTreeA(hive, kSandboxedKey);
        if (HasKey(hive, kBackupCopyKey))
            CopyTree(hive, kBackupCopyKey, kSandboxedKey);
        RegDeleteTreeA(hive, kBackupKey);
    }
};

} // namespace registry_sandbox
