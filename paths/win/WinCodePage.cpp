#include "paths/win/WinCodePage.h"
#include <windows.h>

namespace paths {

WinCodePage::WinCodePage() : m_nId(::GetACP()) {
    CPINFO info = {};
    if (!::GetCPInfo(CP_ACP, &info))
        return;
    // The ranges come in pairs of first and last byte and end with a pair of zeros.
    for (int i = 0; i + 1 < MAX_LEADBYTES && info.LeadByte[i] != 0; i += 2) {
        for (unsigned b = info.LeadByte[i]; b <= info.LeadByte[i + 1]; ++b)
            m_leadBytes.set(b);
    }
}

std::string WinCodePage::ToUpper(const std::string& text) const {
    // One character at a time, so that a mapping never moves bytes across characters and
    // the text keeps its length.
    std::string out = text;
    for (std::size_t pos = 0; pos < out.size();) {
        std::size_t len = CharLength(out, pos);
        ::CharUpperBuffA(&out[pos], static_cast<DWORD>(len));
        pos += len;
    }
    return out;
}

unsigned WinCodePage::SuperscriptDigitAt(const std::string& text, std::size_t pos) const {
    wchar_t character = 0;
    if (::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, &text[pos],
                              static_cast<int>(CharLength(text, pos)), &character, 1) != 1)
        return 0;
    switch (character) {
    case 0x00B9:
        return 1;
    case 0x00B2:
        return 2;
    case 0x00B3:
        return 3;
    default:
        return 0;
    }
}

} // namespace paths
