#pragma once
#include "config/RegistryStore.h"

namespace config {

// The registry store over the Windows registry: HKEY_CURRENT_USER, and HKEY_LOCAL_MACHINE in
// its 32-bit view, where the suite's per-machine keys are.
class WinRegistryStore : public RegistryStore {
public:
    std::unique_ptr<RegistryKey> OpenForQuery(Hive hive, const std::string& path) override;
    std::unique_ptr<RegistryKey> CreateForWrite(Hive hive, const std::string& path) override;
};

} // namespace config
