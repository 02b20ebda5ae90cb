#include "paths/win/WinCodePage.h"
#include <windows.h>

namespace paths {

WinCodePage::WinCodePage() : m_id(::GetACP()) {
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

} // namespace paths
