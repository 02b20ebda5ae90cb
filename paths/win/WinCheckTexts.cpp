#include "paths/win/WinCheckTexts.h"
#include <utility>
#include "framework/StringTable.h"
#include "res/resource.h"

namespace paths {

WinCheckTexts::WinCheckTexts(std::function<std::string()> defaultAddressBook)
    : m_defaultAddressBook(std::move(defaultAddressBook)) {}

std::string WinCheckTexts::PathSet() const {
    // Loaded on every check: the sets belong to the string table, not to this object.
    return fw::LoadStr(IDS_PATH_SET);
}

std::string WinCheckTexts::NameSet() const {
    return fw::LoadStr(IDS_NAME_SET);
}

std::string WinCheckTexts::DefaultAddressBook() const {
    return m_defaultAddressBook ? m_defaultAddressBook() : std::string();
}

} // namespace paths
