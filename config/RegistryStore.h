#pragma once
#include <cstdint>
#include <array>
#include <memory>
#include <string>

#include "base/ByteOrder.h"

namespace config {

// The two hives the program reads: the current user's and the machine's.
enum class Hive { CurrentUser, LocalMachine };

// Value types as the registry reports them; any other type comes back as stored.
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::uint32_t kRegDword = 4;

// Result codes of the registry functions that the program tells apart.
constexpr int kErrorSuccess = 0;
constexpr int kErrorFileNotFound = 2;
constexpr int kErrorAccessDenied = 5;
constexpr int kErrorMoreData = 234;

// A REG_DWORD's four bytes, lowest first, whatever the host's byte order.
inline std::array<unsigned char, 4> DwordBytes(std::uint32_t number) {
    std::array<unsigned char, 4> bytes{};
    base::PutLe32(bytes.data(), number);
    return bytes;
}
inline std::uint32_t DwordFromBytes(const unsigned char* bytes) {
    return base::GetLe32(bytes);
}

// One open registry key; destroying the object closes the key.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    // Behaves like RegQueryValueExA: 0 fills type, data and size; 234 when the data does not fit
    // into size bytes (size then holds the bytes needed, data is left untouched); 2 when the
    // value is missing (type and size untouched). A null data only asks for type and size.
    virtual int QueryValue(const std::string& name, std::uint32_t& type, unsigned char* data,
                           std::uint32_t& size) = 0;
    // Behaves like RegSetValueExA: stores size bytes of data under the given type.
    virtual int SetValue(const std::string& name, std::uint32_t type, const unsigned char* data,
                         std::uint32_t size) = 0;
    // Behaves like RegDeleteValueA: 0 when the value is gone, 2 when there was none.
    virtual int DeleteValue(const std::string& name) = 0;
};

// The registry as the settings code sees it: backslash-separated key paths below a hive,
// matched without regard to case.
class RegistryStore {
public:
    virtual ~RegistryStore() = default;
    // Opens an existing key for reading its values; null when it is missing or not readable.
    virtual std::unique_ptr<RegistryKey> OpenForQuery(Hive hive, const std::string& path) = 0;
    // Opens a key for writing, creating it and every missing key above it; null on failure.
    virtual std::unique_ptr<RegistryKey> CreateForWrite(Hive hive, const std::string& path) = 0;
};

} // namespace config
