#pragma once
#include <string>

namespace config {

// The keys and values shared with the installed fax suite; every key lies below the base key.
constexpr const char* kBaseKey = "Software\\GEP\\KAPLO! 2.0";
inline const std::string kInstallKey = std::string(kBaseKey) + "\\KAPLO!";
inline const std::string kAddressBookKey = std::string(kBaseKey) + "\\Adr";
inline const std::string kFaxKey = std::string(kBaseKey) + "\\Fax";

constexpr const char* kSystemDirValue = "SystemDir";
constexpr const char* kAddressBookValue = "Dateiname";
constexpr const char* kJournalDirValue = "DatenDir";
constexpr const char* kReceive1Value = "Empfangen1";
constexpr const char* kReceive2Value = "Empfangen2";
constexpr const char* kSend1Value = "Senden1";
constexpr const char* kSend2Value = "Senden2";

// Statuses of the value reads besides 0 and the registry's own codes.
constexpr int kStatusKeyNotOpened = -1;
constexpr int kStatusWrongType = -2;
constexpr int kStatusEmptyString = -3;

} // namespace config
