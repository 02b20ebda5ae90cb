#include "paths/win/WinCheckTexts.h"
#include <utility>
#include <vector>
#include <windows.h>
#include "res/resource.h"

namespace paths {

namespace {

std::string LoadSet(UINT id) {
    // LoadStringA cuts a text to the buffer without saying so, and a cut set would let
    // characters through: a text that fills the buffer is read again with more room.
    std::vector<char> buffer(64);
    for (;;) {
        const int room = static_cast<int>(buffer.size());
        const int length = ::LoadStringA(::GetModuleHandleA(nullptr), id, buffer.data(), room);
        if (length <= 0)
            return std::string();
        if (length < room - 1)
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

WinCheckTexts::WinCheckTexts(std::function<std::string()> defaultAddressBook)
    : m_defaultAddressBook(std::move(defaultAddressBook)) {}

std::string WinCheckTexts::PathSet() const {
    return LoadSet(IDS_PATH_SET);
}

std::string WinCheckTexts::NameSet() const {
    return LoadSet(IDS_NAME_SET);
}

std::string WinCheckTexts::DefaultAddressBook() const {
    return m_defaultAddressBook ? m_defaultAddressBook() : std::string();
}

} // namespace paths
