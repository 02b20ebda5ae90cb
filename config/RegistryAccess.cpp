#include "config/RegistryAccess.h"
#include "base/Limits.h"
#include <algorithm>
#include <array>
#include <cstring>
#include "config/RegistryLayout.h"
#include "paths/Trim.h"
#include "res/resource.h"

namespace config {

namespace {

// A string value must fit into this buffer with its zero byte, or it cannot be read.
constexpr std::uint32_t kStringBufferBytes = 256;

} // namespace

int RegistryAccess::QueryValue(Hive hive, const std::string& keyPath, const std::string& valueName,
                               std::uint32_t& type, unsigned char* data, std::uint32_t& size,
                               int& errorId) const {
    std::unique_ptr<RegistryKey> key = m_store.OpenForQuery(hive, keyPath);
    if (!key) {
        errorId = IDS_ERR_NO_INSTALLATION;
        return kStatusKeyNotOpened;
    }
    return key->QueryValue(valueName, type, data, size);
}

int RegistryAccess::ReadStringValue(Hive hive, const std::string& keyPath,
                                    const std::string& valueName, std::string& text,
                                    int& errorId) const {
    std::array<unsigned char, kStringBufferBytes> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = kStringBufferBytes;
    int code = QueryValue(hive, keyPath, valueName, type, buffer.data(), size, errorId);
    if (code != kErrorSuccess)
        return code;
    if (type != kRegSz) {
        errorId = IDS_ERR_WRONG_TYPE;
        return kStatusWrongType;
    }
    // The data need not end in a zero byte; never read past what was returned.
    const char* chars = reinterpret_cast<const char*>(buffer.data());
    std::size_t length = std::min<std::size_t>(size, kStringBufferBytes);
    text.assign(chars, std::find(chars, chars + length, '\0'));
    if (text.empty()) {
        errorId = IDS_ERR_EMPTY_ENTRY;
        return kStatusEmptyString;
    }
    return kErrorSuccess;
}

int RegistryAccess::ReadDwordValue(Hive hive, const std::string& keyPath,
                                   const std::string& valueName, std::uint32_t& number,
                                   int& errorId) const {
    // Zeroed, so that a REG_DWORD stored with fewer than four bytes gives a defined number.
    std::array<unsigned char, 4> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = static_cast<std::uint32_t>(buffer.size());
    int code = QueryValue(hive, keyPath, valueName, type, buffer.data(), size, errorId);
    if (code != kErrorSuccess)
        return code;
    if (type != kRegDword) {
        errorId = IDS_ERR_WRONG_TYPE;
        return kStatusWrongType;
    }
    number = DwordFromBytes(buffer.data());
    return kErrorSuccess;
}

bool RegistryAccess::WriteValue(const std::string& keyPath, const std::string& valueName,
                                std::uint32_t type, const unsigned char* data,
                                std::uint32_t size) const {
    std::unique_ptr<RegistryKey> key = m_store.CreateForWrite(Hive::CurrentUser, keyPath);
    return key && key->SetValue(valueName, type, data, size) == kErrorSuccess;
}

bool RegistryAccess::WriteStringValue(const std::string& keyPath, const std::string& valueName,
                                      const std::string& text) const {
    // The text ends at its first zero byte, and a cut never leaves half a character behind.
    std::string stored =
        m_codePage.CutToBytes(text.substr(0, text.find('\0')), base::kMaxStringBytes);
    const unsigned char* data = reinterpret_cast<const unsigned char*>(stored.c_str());
    return WriteValue(keyPath, valueName, kRegSz, data,
                      static_cast<std::uint32_t>(stored.size() + 1));
}

bool RegistryAccess::WriteDwordValue(const std::string& keyPath, const std::string& valueName,
                                     std::uint32_t number) const {
    std::array<unsigned char, 4> bytes = DwordBytes(number);
    return WriteValue(keyPath, valueName, kRegDword, bytes.data(),
                      static_cast<std::uint32_t>(bytes.size()));
}

std::string RegistryAccess::ReadString(const std::string& keyPath, const std::string& valueName,
                                       int& errorId, const std::string& defaultText) const {
    std::string text;
    for (Hive hive : {Hive::CurrentUser, Hive::LocalMachine}) {
        if (ReadStringValue(hive, keyPath, valueName, text, errorId) == kErrorSuccess)
            return paths::Trim(text);
    }
    return paths::Trim(defaultText);
}

std::uint32_t RegistryAccess::ReadDword(const std::string& keyPath, const std::string& valueName,
                                        int& errorId, std::uint32_t defaultNumber) const {
    std::uint32_t number = 0;
    for (Hive hive : {Hive::CurrentUser, Hive::LocalMachine}) {
        if (ReadDwordValue(hive, keyPath, valueName, number, errorId) == kErrorSuccess)
            return number;
    }
    return defaultNumber;
}

bool RegistryAccess::WriteString(const std::string& keyPath, const std::string& valueName,
                                 const std::string& text) const {
    return WriteStringValue(keyPath, valueName, text);
}

bool RegistryAccess::WriteDword(const std::string& keyPath, const std::string& valueName,
                                std::uint32_t number) const {
    return WriteDwordValue(keyPath, valueName, number);
}

} // namespace config
