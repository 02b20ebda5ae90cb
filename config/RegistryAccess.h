#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "config/RegistryStore.h"
#include "paths/CodePage.h"

namespace config {

// The program's registry operations over a store: single values read in one hive, settings
// read per user, then per machine, then by default, and values written per user only, all or
// none.
class RegistryAccess {
public:
    // The code page decides where a text cut to 255 bytes may end.
    RegistryAccess(RegistryStore& store, const paths::CodePage& codePage)
        : m_store(store), m_codePage(codePage) {}

    // 0, -1 (key not opened), -2 (not REG_SZ), -3 (empty) or the code of the failed query. The
    // first three record the string id of their message (IDS_ERR_NO_INSTALLATION,
    // IDS_ERR_WRONG_TYPE, IDS_ERR_EMPTY_ENTRY) in the error id, which is never cleared.
    int ReadStringValue(Hive hive, const std::string& keyPath, const std::string& valueName,
                        std::string& text, int& errorId) const;
    // 0, -1 (key not opened), -2 (not REG_DWORD) or the code of the failed query.
    int ReadDwordValue(Hive hive, const std::string& keyPath, const std::string& valueName,
                       std::uint32_t& number, int& errorId) const;
    // The value of the first hive that reads it, else the default; trimmed.
    std::string ReadString(const std::string& keyPath, const std::string& valueName, int& errorId,
                           const std::string& defaultText) const;
    std::uint32_t ReadDword(const std::string& keyPath, const std::string& valueName, int& errorId,
                            std::uint32_t defaultNumber) const;

    // One value to write under the current user, whose missing keys are made: its key, its
    // name, its type and bytes.
    struct Pending {
        std::string keyPath;
        std::string valueName;
        std::uint32_t type;
        std::vector<unsigned char> data;
    };
    // A text, cut to 255 bytes, and a number.
    Pending StringToWrite(const std::string& keyPath, const std::string& valueName,
                          const std::string& text) const;
    static Pending DwordToWrite(const std::string& keyPath, const std::string& valueName,
                                std::uint32_t number);
    // Writes every value or none. Every key is open for writing, and every value's content
    // read, before the first is written; when a write fails, each value written before it gets
    // its earlier content back, or goes where there was none. True when all were written.
    bool WriteAll(const std::vector<Pending>& values) const;

private:
    // -1 (recording IDS_ERR_NO_INSTALLATION) when the key cannot be opened, else the code of
    // the value's query.
    int QueryValue(Hive hive, const std::string& keyPath, const std::string& valueName,
                   std::uint32_t& type, unsigned char* data, std::uint32_t& size,
                   int& errorId) const;

    RegistryStore& m_store;
    const paths::CodePage& m_codePage;
};

} // namespace config
