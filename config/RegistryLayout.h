#pragma once
#include <cstddef>

namespace config {

// The keys and values shared with the installed fax suite.
constexpr const char* kBaseKey = "Software\\GEP\\KAPLO! 2.0";
constexpr const char* kInstallKey = "Software\\GEP\\KAPLO! 2.0\\KAPLO!";
constexpr const char* kAddressBookKey = "Software\\GEP\\KAPLO! 2.0\\Adr";
constexpr const char* kFaxKey = "Software\\GEP\\KAPLO! 2.0\\Fax";

constexpr const char* kSystemDirValue = "SystemDir";
constexpr const char* kAddressBookValue = "Dateiname";
constexpr const char* kJournalDirValue = "DatenDir";
constexpr const char* kReceive1Value = "Empfangen1";
constexpr const char* kReceive2Value = "Empfangen2";
constexpr const char* kSend1Value = "Senden1";
constexpr const char* kSend2Value = "Senden2";

// Error ids of the reads; they are the string ids of the messages that report them.
constexpr int kErrorKeyNotOpened = 1012;
constexpr int kErrorWrongType = 1013;
constexpr int kErrorEmptyString = 1014;

// Statuses of the value reads besides 0 and the registry's own codes.
constexpr int kStatusKeyNotOpened = -1;
constexpr int kStatusWrongType = -2;
constexpr int kStatusEmptyString = -3;

// Longest text a string write stores, in bytes, without its zero byte.
constexpr std::size_t kMaxStringBytes = 255;

} // namespace config
