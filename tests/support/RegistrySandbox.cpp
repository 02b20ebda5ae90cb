#include "support/RegistrySandbox.h"

namespace testing_support {

fw::OwnedKey OpenKey(const Place& place, const std::string& path, REGSAM access, LONG* code) {
    HKEY key = nullptr;
    LONG result = RegOpenKeyExA(place.hive, path.c_str(), 0, access | place.view, &key);
    if (code != nullptr)
        *code = result;
    return fw::OwnedKey(result == ERROR_SUCCESS ? key : nullptr);
}

bool HasKey(const Place& place, const std::string& path) {
    return static_cast<bool>(OpenKey(place, path, KEY_READ));
}

bool IsMissing(const Place& place, const std::string& path) {
    LONG code = ERROR_SUCCESS;
    OpenKey(place, path, KEY_READ, &code);
    return code == ERROR_FILE_NOT_FOUND;
}

fw::OwnedKey CreateKey(const Place& place, const std::string& path) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(place.hive, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS | place.view, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return fw::OwnedKey();
    return fw::OwnedKey(key);
}

void CollectKey(HKEY key, REGSAM view, const std::string& prefix, Snapshot& out) {
    char name[16384];
    for (DWORD i = 0;; ++i) {
        DWORD nameLength = sizeof name;
        DWORD type = 0;
        DWORD size = 0;
        if (RegEnumValueA(key, i, name, &nameLength, nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS)
            break;
        std::string data(size, '\0');
        // The first call has overwritten the length with that of the name, and the next one needs
        // the buffer size again.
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
        // A subkey that cannot be opened keeps its own entry, but nothing below it is recorded.
        if (RegOpenKeyExA(key, name, 0, KEY_READ | view, &sub) == ERROR_SUCCESS) {
            fw::OwnedKey owned(sub);
            CollectKey(owned.Get(), view, path, out);
        }
    }
}

Snapshot TakeSnapshot(const Place& place, const std::string& path) {
    Snapshot out;
    fw::OwnedKey key = OpenKey(place, path, KEY_READ);
    if (key)
        CollectKey(key.Get(), place.view, "", out);
    return out;
}

std::optional<StoredValue> ReadRaw(const Place& place, const std::string& path,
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

bool AddKey(const Place& place, const std::string& path) {
    return static_cast<bool>(CreateKey(place, path));
}

bool Put(const Place& place, const std::string& path, const std::string& name, DWORD type,
         const std::string& data) {
    fw::OwnedKey key = CreateKey(place, path);
    return key && RegSetValueExA(key.Get(), name.c_str(), 0, type,
                                 reinterpret_cast<const BYTE*>(data.data()),
                                 static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

bool DeleteTree(const Place& place, const std::string& path) {
    {
        LONG code = ERROR_SUCCESS;
        fw::OwnedKey key = OpenKey(place, path, KEY_ALL_ACCESS, &code);
        if (!key)
            return code == ERROR_FILE_NOT_FOUND;
        // RegDeleteTreeA has no view of its own: it works on the key opened in the view.
        if (RegDeleteTreeA(key.Get(), nullptr) != ERROR_SUCCESS)
            return false;
    }
    // RegDeleteTreeA emptied the key but left it in place. The block above has closed its handle,
    // as an open one would keep the deleted key from going away at once.
    return RegDeleteKeyExA(place.hive, path.c_str(), place.view, 0) == ERROR_SUCCESS;
}

std::string SzData(const std::string& text) {
    // The registry stores the length as given, so the zero byte is counted in: ab becomes three
    // bytes.
    return text + '\0';
}

std::string DwordData(DWORD number) {
    return std::string(reinterpret_cast<const char*>(&number), sizeof number);
}

Entry KeyOnly(const Place& place, const std::string& key) {
    return {place, key, true, "", REG_NONE, ""};
}

Entry Raw(const Place& place, const std::string& key, const std::string& name, DWORD type,
          const std::string& data) {
    return {place, key, false, name, type, data};
}

Entry Sz(const Place& place, const std::string& key, const std::string& name,
         const std::string& text) {
    return Raw(place, key, name, REG_SZ, SzData(text));
}

Entry Dword(const Place& place, const std::string& key, const std::string& name, DWORD number) {
    return Raw(place, key, name, REG_DWORD, DwordData(number));
}

bool PutAll(const std::vector<Entry>& entries) {
    bool ok = true;
    // The store comes before ok in the condition, so one failure does not keep later entries from
    // being tried.
    for (const Entry& e : entries)
        ok = (e.keyOnly ? AddKey(e.place, e.key) : Put(e.place, e.key, e.name, e.type, e.data)) &&
             ok;
    return ok;
}

bool CopyTree(const Place& place, const std::string& from, const std::string& to) {
    fw::OwnedKey source = OpenKey(place, from, KEY_READ);
    if (!source)
        return false;
    fw::OwnedKey target = CreateKey(place, to);
    return target && RegCopyTreeA(source.Get(), nullptr, target.Get()) == ERROR_SUCCESS;
}

bool KeySetAside::Restore() {
    fw::OwnedKey backup = OpenKey(m_place, m_strBackup, KEY_READ);
    if (!backup)
        return IsMissing(m_place, m_strBackup);
    DWORD state = 0;
    DWORD size = sizeof state;
    if (RegQueryValueExA(backup.Get(), kStateValue, nullptr, nullptr,
                         reinterpret_cast<BYTE*>(&state), &size) != ERROR_SUCCESS)
        state = 0;
    backup.Reset();
    if (state == kCopied &&
        (!DeleteTree(m_place, m_strKey) || !m_copy(m_place, CopyKey(), m_strKey)))
        return false;
    if (state == kNothingToKeep && !DeleteTree(m_place, m_strKey))
        return false;
    return DeleteTree(m_place, m_strBackup);
}

bool KeySetAside::SetAside() {
    const bool missing = IsMissing(m_place, m_strKey);
    if (!missing && !HasKey(m_place, m_strKey))
        return false;
    fw::OwnedKey backup = CreateKey(m_place, m_strBackup);
    if (!backup)
        return false;
    if (missing)
        return SetState(backup, kNothingToKeep);
    if (!m_copy(m_place, m_strKey, CopyKey()) || !SetState(backup, kCopied))
        return false;
    return DeleteTree(m_place, m_strKey);
}

bool KeySetAside::SetState(const fw::OwnedKey& backup, DWORD state) {
    return RegSetValueExA(backup.Get(), kStateValue, 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&state), sizeof state) == ERROR_SUCCESS;
}

RegistrySandbox::RegistrySandbox(const std::string& backupKey) {
    for (const Place* place : {&kUser, &kMachine64, &kMachine32})
        m_keys.push_back(
            std::make_unique<KeySetAside>(*place, kSandboxedKey, backupKey + "." + place->name));
    m_bReady = RestoreAll();
    for (auto& key : m_keys)
        m_bReady = m_bReady && key->SetAside();
}

bool RegistrySandbox::RestoreAll() {
    bool ok = true;
    // If both machine views are one key, Machine64 keeps the copy and Machine32 finds nothing to
    // keep. Going backwards, Machine32 deletes the key, then Machine64 puts the copy back; the
    // other way round the restored key would be deleted again.
    for (auto it = m_keys.rbegin(); it != m_keys.rend(); ++it)
        ok = (*it)->Restore() && ok;
    return ok;
}

} // namespace testing_support
