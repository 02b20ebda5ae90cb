#include "config/Settings.h"
#include "base/Limits.h"
#include <cstdint>
#include "base/Roles.h"
#include "config/RegistryLayout.h"

namespace config {

bool LoadSettings(const RegistryAccess& registry, base::Messages& messages,
                  std::string& addressBook, std::string& journalDir, int& role, int& channels) {
    int errorId = 0;
    // The text itself is not needed; only the error id the read may record decides. This comes
    // before the first output is assigned, so a refused start leaves the caller's fields alone.
    registry.ReadString(kInstallKey, kSystemDirValue, errorId, "");
    if (errorId != 0) {
        messages.ShowMessage(static_cast<unsigned>(errorId), base::kMbIconExclamation);
        return false;
    }
    addressBook = registry.ReadString(kAddressBookKey, kAddressBookValue, errorId, "");
    journalDir = registry.ReadString(kFaxKey, kJournalDirValue, errorId, "");
    role = base::kRoleClient;
    // With none of the four stored, the defaults 0, 1, 1, 0 make a server with both channels:
    // send1 covers the first, receive2 the second. channels is assigned only in that case and
    // otherwise keeps the caller's value.
    std::uint32_t receive1 = registry.ReadDword(kFaxKey, kReceive1Value, errorId, 0);
    std::uint32_t receive2 = registry.ReadDword(kFaxKey, kReceive2Value, errorId, 1);
    std::uint32_t send1 = registry.ReadDword(kFaxKey, kSend1Value, errorId, 1);
    std::uint32_t send2 = registry.ReadDword(kFaxKey, kSend2Value, errorId, 0);
    // Any channel in use makes a server; both channels count only for the exact value 1, which
    // is all this program writes.
    if (receive1 != 0 || receive2 != 0 || send1 != 0 || send2 != 0) {
        role = base::kRoleServer;
        if ((receive1 == 1 || send1 == 1) && (receive2 == 1 || send2 == 1))
            channels = 1;
    }
    return true;
}

bool SaveSettings(const RegistryAccess& registry, const std::string& addressBook,
                  const std::string& journalDir, bool writeChannels, int role, int both) {
    // A path cut short would point the whole suite at another file or folder.
    if (addressBook.size() > base::kMaxStringBytes || journalDir.size() > base::kMaxStringBytes)
        return false;
    // All or nothing: the suite's PCs must never find a book and a journal that no PC was set
    // up for together.
    std::vector<RegistryAccess::Pending> values = {
        registry.StringToWrite(kAddressBookKey, kAddressBookValue, addressBook),
        registry.StringToWrite(kFaxKey, kJournalDirValue, journalDir)};
    if (writeChannels) {
        const std::uint32_t first = static_cast<std::uint32_t>(role);
        const std::uint32_t second =
            role == base::kRoleClient ? 0 : static_cast<std::uint32_t>(both);
        values.push_back(RegistryAccess::DwordToWrite(kFaxKey, kReceive1Value, first));
        values.push_back(RegistryAccess::DwordToWrite(kFaxKey, kSend1Value, first));
        values.push_back(RegistryAccess::DwordToWrite(kFaxKey, kReceive2Value, second));
        values.push_back(RegistryAccess::DwordToWrite(kFaxKey, kSend2Value, second));
    }
    return registry.WriteAll(values);
}

} // namespace config
