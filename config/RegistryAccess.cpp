/*
 * Reads and writes the suite's settings through a RegistryStore and the keys it hands out. A read
 * runs from ReadString or ReadDword through the single-hive readers to QueryValue, and the first
 * hive that gives kErrorSuccess ends the search. Writing takes two steps: StringToWrite and
 * DwordToWrite only build Pending records, and WriteAll then opens the keys, notes the earlier
 * contents and sets the values in list order, undoing them when one fails. No value is remembered
 * between calls, so a read sees what the registry holds at that moment.
 */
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
    // The key closes again when this returns, so each read opens its key anew.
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
    // Goes in as the room available and comes back as the bytes stored; a value of more than 256
    // bytes ends in kErrorMoreData below.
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
    // Stops at the first zero byte or at the end of the data, so "Fax" stored with or without its
    // zero byte reads the same.
    text.assign(chars, std::find(chars, chars + length, '\0'));
    // An empty value counts as a failure, which lets ReadString go on to the next hive.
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
    // A value longer than four bytes fails here with kErrorMoreData, before its type is looked at,
    // and errorId stays as it was.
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

RegistryAccess::Pending RegistryAccess::StringToWrite(const std::string& keyPath,
                                                      const std::string& valueName,
                                                      const std::string& text) const {
    // The text ends at its first zero byte, and a cut never leaves half a character behind.
    const std::string stored =
        m_codePage.CutToBytes(text.substr(0, text.find('\0')), base::kMaxStringBytes);
    const unsigned char* data = reinterpret_cast<const unsigned char*>(stored.c_str());
    // The zero byte that c_str() guarantees is stored too: "Fax" makes 4 bytes, and the longest
    // text of 255 makes 256, just what ReadStringValue has room for.
    return {keyPath, valueName, kRegSz, {data, data + stored.size() + 1}};
}

RegistryAccess::Pending RegistryAccess::DwordToWrite(const std::string& keyPath,
                                                     const std::string& valueName,
                                                     std::uint32_t number) {
    const std::array<unsigned char, 4> bytes = DwordBytes(number);
    return {keyPath, valueName, kRegDword, {bytes.begin(), bytes.end()}};
}

namespace {

// A value's content before the save: its type and bytes, or that there was none.
struct Earlier {
    bool present = false;
    std::uint32_t type = 0;
    std::vector<unsigned char> data;
};

// Reads the value's present content; false when it cannot be read.
bool ReadEarlier(RegistryStore& store, const std::string& keyPath, const std::string& valueName,
                 Earlier& earlier) {
    const std::unique_ptr<RegistryKey> key = store.OpenForQuery(Hive::CurrentUser, keyPath);
    if (!key)
        return false;
    // Another program may change the value between the two questions.
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::uint32_t type = 0;
        std::uint32_t size = 0;
        // Null data asks only for the type and for the size to make room for.
        int code = key->QueryValue(valueName, type, nullptr, size);
        // A missing value is a valid answer: present stays false, and an undo then deletes what
        // was written.
        if (code == kErrorFileNotFound)
            return true;
        if (code != kErrorSuccess)
            return false;
        std::vector<unsigned char> data(size);
        code = key->QueryValue(valueName, type, data.data(), size);
        // The value grew after its size was asked, so ask again; after four such tries the save
        // ends before anything is written.
        if (code == kErrorMoreData)
            continue;
        if (code == kErrorFileNotFound)
            return true;
        if (code != kErrorSuccess)
            return false;
        // The value may also have shrunk, so only the bytes returned are kept.
        data.resize(size);
        earlier = {true, type, std::move(data)};
        return true;
    }
    return false;
}

} // namespace

bool RegistryAccess::WriteAll(const std::vector<Pending>& values) const {
    // Every key open first: the writes then follow each other with nothing between them.
    std::vector<std::pair<std::string, std::unique_ptr<RegistryKey>>> keys;
    // One pointer for each value, at the same index. They stay valid while keys grows, because
    // moving a unique_ptr leaves the key itself in place.
    std::vector<RegistryKey*> keyOf;
    for (const Pending& value : values) {
        RegistryKey* found = nullptr;
        // Values with the same path share one open key: a save of two paths and four channel
        // values opens two keys.
        for (const auto& open : keys)
            if (open.first == value.keyPath)
                found = open.second.get();
        if (found == nullptr) {
            std::unique_ptr<RegistryKey> key =
                m_store.CreateForWrite(Hive::CurrentUser, value.keyPath);
            if (!key)
                return false;
            found = key.get();
            keys.emplace_back(value.keyPath, std::move(key));
        }
        keyOf.push_back(found);
    }
    // Comes after the keys are created, since ReadEarlier fails on a missing key, and before the
    // first write, or an undo would restore new content.
    std::vector<Earlier> earlier(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!ReadEarlier(m_store, values[i].keyPath, values[i].valueName, earlier[i]))
            return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Pending& value = values[i];
        if (keyOf[i]->SetValue(value.valueName, value.type, value.data.data(),
                               static_cast<std::uint32_t>(value.data.size())) == kErrorSuccess)
            continue;
        // Back as they were, the last written first.
        for (std::size_t j = i; j-- > 0;) {
            // A failure at i = 2 undoes values 1 and 0; at i = 0 there is nothing to undo.
            if (earlier[j].present)
                keyOf[j]->SetValue(values[j].valueName, earlier[j].type, earlier[j].data.data(),
                                   static_cast<std::uint32_t>(earlier[j].data.size()));
            else
                keyOf[j]->DeleteValue(values[j].valueName);
        }
        return false;
    }
    return true;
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
        // A stored 0 counts as found, so a user's 0 hides the machine's value and the default.
        if (ReadDwordValue(hive, keyPath, valueName, number, errorId) == kErrorSuccess)
            return number;
    }
    return defaultNumber;
}

} // namespace config
