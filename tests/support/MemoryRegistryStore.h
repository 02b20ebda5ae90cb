#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "config/RegistryStore.h"

namespace testing_support {

// An in-memory registry for tests: seeded and inspected directly, told to fail on chosen keys
// and values, and counting the keys that are open so that a leaked key shows.
class MemoryRegistryStore : public config::RegistryStore {
public:
    struct Value {
        std::uint32_t type = 0;
        std::vector<unsigned char> data;
    };

    std::unique_ptr<config::RegistryKey> OpenForQuery(config::Hive hive,
                                                      const std::string& path) override;
    std::unique_ptr<config::RegistryKey> CreateForWrite(config::Hive hive,
                                                        const std::string& path) override;

    // Seeding; each creates the key path as needed. A string is stored with its zero byte.
    void AddKey(config::Hive hive, const std::string& path);
    void PutValue(config::Hive hive, const std::string& path, const std::string& name,
                  std::uint32_t type, std::vector<unsigned char> data);
    void PutString(config::Hive hive, const std::string& path, const std::string& name,
                   const std::string& text);
    void PutDword(config::Hive hive, const std::string& path, const std::string& name,
                  std::uint32_t number);

    // Failures to report: the key cannot be opened for reading, cannot be created or opened
    // for writing, or the value cannot be set.
    void FailOpen(config::Hive hive, const std::string& path);
    void FailCreate(config::Hive hive, const std::string& path);
    void FailSet(config::Hive hive, const std::string& path, const std::string& name);

    bool HasKey(config::Hive hive, const std::string& path) const;
    const Value* Find(config::Hive hive, const std::string& path, const std::string& name) const;
    // The text of a REG_SZ value up to its first zero byte; nothing for a missing value or
    // another type.
    std::optional<std::string> StringAt(config::Hive hive, const std::string& path,
                                        const std::string& name) const;
    std::optional<std::uint32_t> DwordAt(config::Hive hive, const std::string& path,
                                         const std::string& name) const;
    // Every value of both hives, for checking that nothing was written.
    std::size_t ValueCount() const;
    // Keys handed out and not yet closed.
    int OpenKeys() const { return m_nOpenKeys; }

private:
    class Key;
    using KeyId = std::pair<config::Hive, std::string>;
    using Values = std::map<std::string, Value>;

    static KeyId IdOf(config::Hive hive, const std::string& path);
    Values& Make(const KeyId& id);

    std::map<KeyId, Values> m_keys;
    std::set<KeyId> m_failOpen;
    std::set<KeyId> m_failCreate;
    std::set<std::pair<KeyId, std::string>> m_failSet;
    int m_nOpenKeys = 0;
};

} // namespace testing_support
