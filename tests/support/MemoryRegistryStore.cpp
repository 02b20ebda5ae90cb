/*
 * Keeps the registry as one map from hive and normalised path to a map of values, and hands out
 * key objects that work directly on it. Paths and value names are folded before they are looked up
 * or stored, so differences in case or extra backslashes reach the same entry. Seeding and
 * inspection need no key object, while opening, creating and setting first consult the sets of
 * prepared failures. Key objects refer back to the store, so it must outlive them.
 */
#include "support/MemoryRegistryStore.h"
#include <cstring>

namespace testing_support {

namespace {

// Registry names compare without regard to ASCII case.
std::string Fold(const std::string& text) {
    std::string out = text;
    for (char& ch : out) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return out;
}

// The path's components, folded, joined by single backslashes; empty components are dropped.
std::string NormalPath(const std::string& path) {
    std::string out;
    std::size_t start = 0;
    // The bound includes the size itself, so a trailing backslash just yields one more empty
    // component: "\Software\\Test\" gives "software\test", and an empty path gives an empty
    // string.
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start) {
            if (!out.empty())
                out += '\\';
            out += Fold(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return out;
}

bool IsStringType(std::uint32_t type) {
    return type == config::kRegSz || type == config::kRegExpandSz;
}

} // namespace

// An open handle on one entry. The constructor and destructor keep m_nOpenKeys in step; copying is
// deleted because a copy would lower the count without having raised it.
class MemoryRegistryStore::Key : public config::RegistryKey {
public:
    Key(MemoryRegistryStore& store, KeyId id, bool writable)
        : m_store(store), m_id(std::move(id)), m_bWritable(writable) {
        ++m_store.m_nOpenKeys;
    }
    ~Key() override { --m_store.m_nOpenKeys; }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    int QueryValue(const std::string& name, std::uint32_t& type, unsigned char* data,
                   std::uint32_t& size) override {
        // The entry exists already: OpenForQuery checks for it, CreateForWrite makes it, and no
        // method here removes a key.
        const Values& values = m_store.m_keys[m_id];
        auto it = values.find(Fold(name));
        if (it == values.end())
            return config::kErrorFileNotFound;
        // Works on a copy, so the added zero byte does not reach the store: "abc" stored as 3
        // bytes is reported as 4 and stays 3. Empty data gets no zero byte.
        std::vector<unsigned char> bytes = it->second.data;
        // The ANSI query hands back a string stored without its zero byte with one added.
        if (IsStringType(it->second.type) && !bytes.empty() && bytes.back() != 0)
            bytes.push_back(0);
        type = it->second.type;
        std::uint32_t needed = static_cast<std::uint32_t>(bytes.size());
        // With data null only type and size are reported, with success. A buffer too small gets no
        // bytes: a 4-byte value and a size of 2 give kErrorMoreData and size 4.
        if (data != nullptr && needed > size) {
            size = needed;
            return config::kErrorMoreData;
        }
        if (data != nullptr && needed > 0)
            std::memcpy(data, bytes.data(), needed);
        size = needed;
        return config::kErrorSuccess;
    }

    int SetValue(const std::string& name, std::uint32_t type, const unsigned char* data,
                 std::uint32_t size) override {
        // Looked up at each call, so a FailSet made while the key is open still takes effect. The
        // refusal comes before the [] below, which would otherwise leave an empty value behind.
        if (!m_bWritable || m_store.m_failSet.count({m_id, Fold(name)}) != 0)
            return config::kErrorAccessDenied;
        Value& value = m_store.m_keys[m_id][Fold(name)];
        value.type = type;
        value.data.assign(data, data + size);
        return config::kErrorSuccess;
    }

    int DeleteValue(const std::string& name) override {
        if (!m_bWritable)
            return config::kErrorAccessDenied;
        return m_store.m_keys[m_id].erase(Fold(name)) != 0 ? config::kErrorSuccess
                                                           : config::kErrorFileNotFound;
    }

private:
    MemoryRegistryStore& m_store;
    KeyId m_id;
    bool m_bWritable;
};

MemoryRegistryStore::KeyId MemoryRegistryStore::IdOf(config::Hive hive, const std::string& path) {
    return {hive, NormalPath(path)};
}

MemoryRegistryStore::Values& MemoryRegistryStore::Make(const KeyId& id) {
    // Every key above the path exists too, as in the real registry.
    std::size_t pos = 0;
    // For "a\b\c" this adds "a" and "a\b", and the return adds the full path; keys that exist keep
    // their values. The increment steps past the backslash just used, without which find would
    // return it forever.
    while ((pos = id.second.find('\\', pos)) != std::string::npos)
        m_keys[{id.first, id.second.substr(0, pos++)}];
    return m_keys[id];
}

std::unique_ptr<config::RegistryKey> MemoryRegistryStore::OpenForQuery(config::Hive hive,
                                                                       const std::string& path) {
    KeyId id = IdOf(hive, path);
    // Reading does not create the key, and a prepared failure gives the same null as a missing
    // key.
    if (m_failOpen.count(id) != 0 || m_keys.count(id) == 0)
        return nullptr;
    return std::make_unique<Key>(*this, id, false);
}

std::unique_ptr<config::RegistryKey> MemoryRegistryStore::CreateForWrite(config::Hive hive,
                                                                         const std::string& path) {
    KeyId id = IdOf(hive, path);
    // Checked before Make, so a refused creation leaves neither the key nor its parents behind.
    if (m_failCreate.count(id) != 0)
        return nullptr;
    Make(id);
    return std::make_unique<Key>(*this, id, true);
}

void MemoryRegistryStore::AddKey(config::Hive hive, const std::string& path) {
    Make(IdOf(hive, path));
}

void MemoryRegistryStore::PutValue(config::Hive hive, const std::string& path,
                                   const std::string& name, std::uint32_t type,
                                   std::vector<unsigned char> data) {
    Value& value = Make(IdOf(hive, path))[Fold(name)];
    value.type = type;
    value.data = std::move(data);
}

void MemoryRegistryStore::PutString(config::Hive hive, const std::string& path,
                                    const std::string& name, const std::string& text) {
    std::vector<unsigned char> data(text.begin(), text.end());
    data.push_back(0);
    PutValue(hive, path, name, config::kRegSz, std::move(data));
}

void MemoryRegistryStore::PutDword(config::Hive hive, const std::string& path,
                                   const std::string& name, std::uint32_t number) {
    std::array<unsigned char, 4> bytes = config::DwordBytes(number);
    PutValue(hive, path, name, config::kRegDword, {bytes.begin(), bytes.end()});
}

void MemoryRegistryStore::FailOpen(config::Hive hive, const std::string& path) {
    m_failOpen.insert(IdOf(hive, path));
}

void MemoryRegistryStore::FailCreate(config::Hive hive, const std::string& path) {
    m_failCreate.insert(IdOf(hive, path));
}

void MemoryRegistryStore::FailSet(config::Hive hive, const std::string& path,
                                  const std::string& name) {
    m_failSet.insert({IdOf(hive, path), Fold(name)});
}

bool MemoryRegistryStore::HasKey(config::Hive hive, const std::string& path) const {
    return m_keys.count(IdOf(hive, path)) != 0;
}

const MemoryRegistryStore::Value* MemoryRegistryStore::Find(config::Hive hive,
                                                            const std::string& path,
                                                            const std::string& name) const {
    auto key = m_keys.find(IdOf(hive, path));
    if (key == m_keys.end())
        return nullptr;
    auto value = key->second.find(Fold(name));
    // The pointer leads into the map: it survives the adding of other entries, but not the
    // deletion of this value.
    return value == key->second.end() ? nullptr : &value->second;
}

std::optional<std::string> MemoryRegistryStore::StringAt(config::Hive hive, const std::string& path,
                                                         const std::string& name) const {
    const Value* value = Find(hive, path, name);
    if (value == nullptr || value->type != config::kRegSz)
        return std::nullopt;
    std::string text(value->data.begin(), value->data.end());
    return text.substr(0, text.find('\0'));
}

std::optional<std::uint32_t> MemoryRegistryStore::DwordAt(config::Hive hive,
                                                          const std::string& path,
                                                          const std::string& name) const {
    const Value* value = Find(hive, path, name);
    // DwordFromBytes gets a bare pointer without a length, so data of another size is refused
    // first.
    if (value == nullptr || value->type != config::kRegDword || value->data.size() != 4)
        return std::nullopt;
    return config::DwordFromBytes(value->data.data());
}

std::size_t MemoryRegistryStore::ValueCount() const {
    std::size_t count = 0;
    // Keys without values add nothing, so a key created but left empty does not show in the count.
    for (const auto& key : m_keys)
        count += key.second.size();
    return count;
}

} // namespace testing_support
