#pragma once
#include <string>
#include "base/Messages.h"
#include "config/RegistryAccess.h"

namespace config {

// Checks the installation key and reads the stored settings. False, after the message of the
// last recorded error id, when the installation key is missing or broken; then nothing is
// changed. Otherwise the paths and the role are written, and channels becomes 1 for a server
// on both B-channels or keeps its value.
bool LoadSettings(const RegistryAccess& registry, base::Messages& messages,
                  std::string& addressBook, std::string& journalDir, int& role, int& channels);

// Writes both paths, and the four channel values when writeChannels is set, under the current
// user; false at the first write that fails. A path too long to be stored whole writes nothing.
bool SaveSettings(const RegistryAccess& registry, const std::string& addressBook,
                  const std::string& journalDir, bool writeChannels, int role, int both);

} // namespace config
