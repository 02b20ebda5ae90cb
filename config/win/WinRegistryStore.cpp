#include "config/win/WinRegistryStore.h"
#include "framework/Handle.h"

namespace config {

namespace {

static_assert(KEY_WRITE == 0x20006, "write access as the suite's keys expect");
// The value types and answers that the store's interface restates from the system.
static_assert(kRegSz == REG_SZ && kRegExpandSz == REG_EXPAND_SZ && kRegDword == REG_DWORD,
              "registry value types");
static_assert(kErrorSuccess == ERROR_SUCCESS && kErrorFileNotFound == ERROR_FILE_NOT_FOUND &&
                  kErrorAccessDenied == ERROR_ACCESS_DENIED && kErrorMoreData == ERROR_MORE_DATA,
              "registry answers");

HKEY RootOf(Hive hive) {
    return hive == Hive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

// The suite is a 32-bit program, so Windows keeps its per-machine keys in the 32-bit view of
// the registry, also for a 64-bit build of this program; the per-user keys are shared by both
// views.
REGSAM ViewOf(Hive hive) {
    return hive == Hive::LocalMachine ? KEY_WOW64_32KEY : 0;
}

// An open key of the Windows registry, closed when the object goes.
class WinRegistryKey : public RegistryKey {
public:
    explicit WinRegistryKey(fw::OwnedKey key) : m_key(std::move(key)) {}

    int QueryValue(const std::string& name, std::uint32_t& type, unsigned char* data,
                   std::uint32_t& size) override {
        DWORD valueType = type;
        DWORD valueSize = size;
        LONG code =
            RegQueryValueExA(m_key.Get(), name.c_str(), nullptr, &valueType, data, &valueSize);
        // The function leaves both untouched where it has nothing to report.
        type = valueType;
        size = valueSize;
        return static_cast<int>(code);
    }

    int SetValue(const std::string& name, std::uint32_t type, const unsigned char* data,
                 std::uint32_t size) override {
        return static_cast<int>(RegSetValueExA(m_key.Get(), name.c_str(), 0, type, data, size));
    }

    int DeleteValue(const std::string& name) override {
        return static_cast<int>(RegDeleteValueA(m_key.Get(), name.c_str()));
    }

private:
    fw::OwnedKey m_key;
};

} // namespace

std::unique_ptr<RegistryKey> WinRegistryStore::OpenForQuery(Hive hive, const std::string& path) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(RootOf(hive), path.c_str(), 0, KEY_QUERY_VALUE | ViewOf(hive), &handle) !=
        ERROR_SUCCESS)
        return nullptr;
    // Owned before anything else can fail, so the key is closed on every path.
    fw::OwnedKey key(handle);
    return std::make_unique<WinRegistryKey>(std::move(key));
}

std::unique_ptr<RegistryKey> WinRegistryStore::CreateForWrite(Hive hive, const std::string& path) {
    HKEY handle = nullptr;
    if (RegCreateKeyExA(RootOf(hive), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_WRITE | ViewOf(hive), nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return nullptr;
    fw::OwnedKey key(handle);
    return std::make_unique<WinRegistryKey>(std::move(key));
}

} // namespace config
