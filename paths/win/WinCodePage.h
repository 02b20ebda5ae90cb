#pragma once
#include <bitset>
#include "paths/CodePage.h"

namespace paths {

// The system's ANSI code page: its lead bytes as read at construction, and its case mapping.
class WinCodePage final : public CodePage {
public:
    WinCodePage();
    unsigned Id() const override { return m_nId; }
    bool IsLeadByte(unsigned char b) const override { return m_leadBytes[b]; }
    std::string ToUpper(const std::string& text) const override;
    unsigned SuperscriptDigitAt(const std::string& text, std::size_t pos) const override;

private:
    unsigned m_nId;
    std::bitset<256> m_leadBytes;
};

} // namespace paths
