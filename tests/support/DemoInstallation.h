#pragma once
// The registry seeds the end-to-end drivers start the program with: an installation of the
// suite whose paths lie on the test drive N: (see tests/windows/fixtures.sh).
#include "config/RegistryLayout.h"
#include "support/RegistrySandbox.h"
#include <string>
#include <vector>

namespace testing_support {

constexpr char kJournal[] = "N:\\Fax";
constexpr char kBook[] = "N:\\Adr\\Adressen.dbf";

// The installation key alone.
inline Entry Installation() {
    return Sz(kUser, config::kInstallKey, config::kSystemDirValue, "C:\\Programme\\KAPLO! 32");
}

// An installation with the four channel values and the paths that are not empty.
inline std::vector<Entry> Installed(const std::string& journal, const std::string& book, DWORD e1,
                                    DWORD s1, DWORD e2, DWORD s2) {
    std::vector<Entry> seed = {Installation(),
                               Dword(kUser, config::kFaxKey, config::kReceive1Value, e1),
                               Dword(kUser, config::kFaxKey, config::kSend1Value, s1),
                               Dword(kUser, config::kFaxKey, config::kReceive2Value, e2),
                               Dword(kUser, config::kFaxKey, config::kSend2Value, s2)};
    if (!journal.empty())
        seed.push_back(Sz(kUser, config::kFaxKey, config::kJournalDirValue, journal));
    if (!book.empty())
        seed.push_back(Sz(kUser, config::kAddressBookKey, config::kAddressBookValue, book));
    return seed;
}

// A server on one channel with both paths stored, so that Next reaches every page.
inline std::vector<Entry> Server1() {
    return Installed(kJournal, kBook, 1, 1, 0, 0);
}

} // namespace testing_support
