#pragma once
#include <functional>
#include <string>
#include "paths/CheckServices.h"

namespace paths {

// The character sets from the program's string table, read anew for every check, and the
// default address book as the program works it out at the time of asking.
class WinCheckTexts final : public CheckTexts {
public:
    explicit WinCheckTexts(std::function<std::string()> defaultAddressBook);
    std::string PathSet() const override;
    std::string NameSet() const override;
    std::string DefaultAddressBook() const override;

private:
    std::function<std::string()> m_defaultAddressBook;
};

} // namespace paths
